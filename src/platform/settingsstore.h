#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace quenzo::settings {

// The user's own settings of the program: application "Quenzo", section
// "display". Every value is a text that reads back exactly as it was written.

// The stored text of a key, or defaultValue when the key was never written.
QString read(const QString &key, const QString &defaultValue);

// Stores a text under a key. A failed write is a run-time error.
void write(const QString &key, const QString &value);

// A key and the text to store under it.
using Entry = std::pair<QString, QString>;

// Stores the texts under their keys in one write: all of them, or none when the
// store cannot be written. The settings file is replaced as a whole, so a failed
// write leaves it as it was. Returns whether the texts were stored. The first
// failure in a run of the program tells the user, in a message naming the
// settings file, that the choices could not be saved; later ones say nothing.
bool save(const QList<Entry> &entries);

// Keeps the settings in the given file instead of the user's settings folder;
// an empty path goes back to the user's settings. It also forgets whether the
// user has been told of a failed save. For tests.
void useFileForTesting(const QString &path);

} // namespace quenzo::settings
