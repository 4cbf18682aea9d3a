#pragma once

#include <QString>

namespace quenzo::settings {

// The user's own settings of the program: application "Quenzo", section
// "display". Every value is a text that reads back exactly as it was written.

// The stored text of a key, or defaultValue when the key was never written.
QString read(const QString &key, const QString &defaultValue);

// Stores a text under a key. A failed write is a run-time error.
void write(const QString &key, const QString &value);

// Keeps the settings in the given file instead of the user's settings folder;
// an empty path goes back to the user's settings. For tests.
void useFileForTesting(const QString &path);

} // namespace quenzo::settings
