#pragma once

namespace quenzo {

// Starts Quenzo: the start-up window first, then the welcome window or the menu.
// Returns the program's exit code once the last window has gone.
int runApplication(int argc, char *argv[]);

// Puts up the start-up window, as the program does when it starts.
void startProgram();

} // namespace quenzo
