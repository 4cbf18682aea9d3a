#pragma once

namespace quenzo {

// Starts Quenzo: the start-up window first, then the welcome window or the menu.
// Returns the program's exit code once the last window has gone.
int runApplication(int argc, char *argv[]);

} // namespace quenzo
