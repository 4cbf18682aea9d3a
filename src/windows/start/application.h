#pragma once

namespace quenzo {

// Starts Quenzo: the start-up window first, then the welcome window or the menu.
// Returns the program's exit code once the last window has gone.
int runApplication(int argc, char *argv[]);

// The application's title and version numbers, as the about box shows them.
inline constexpr const char *kApplicationTitle = "Quenzo";
inline constexpr int kVersionMajor = QUENZO_VERSION_MAJOR;
inline constexpr int kVersionMinor = QUENZO_VERSION_MINOR;
inline constexpr int kVersionRevision = QUENZO_VERSION_PATCH;

} // namespace quenzo
