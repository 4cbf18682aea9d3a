#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace quenzo::settings {

// The user's own settings of the program: section "display" of the file
// Quenzo/Quenzo.ini in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config).
// Every value is a text that reads back exactly as it was written. The file is
// written in the form Qt's settings files have, so a file written by either reads
// the same through the other. The store reads the file afresh each time and keeps
// no copy of it; other sections and keys of the file are kept when it is rewritten.

// The text of a key: one that a failed save of this run left unsaved, else the
// one in the settings file, else defaultValue.
QString read(const QString &key, const QString &defaultValue);

// A key and the text to store under it. Keys are plain letters and digits.
using Entry = std::pair<QString, QString>;

// Stores the texts under their keys in one write, together with the texts that
// earlier saves of this run could not store: all of them, or none when the file
// cannot be written. The file is replaced as a whole, so a failed write leaves it
// exactly as it was; when it already holds every one of those texts, nothing is
// written. Returns whether the texts are in the file. The texts of a failed save
// stay in use through read until a later save stores them or the program ends;
// the first failure in a run tells the user so, in a message naming the settings
// file; later ones say nothing.
bool save(const QList<Entry> &entries);

// Keeps the settings in the given file instead of the user's settings folder;
// an empty path goes back to the user's settings. It also forgets the unsaved
// texts and whether the user has been told of a failed save. For tests.
void useFileForTesting(const QString &path);

// The text that the settings file itself holds under a key, leaving out texts
// that could not be saved; a null text when the file holds no such key. For tests.
QString fileTextForTesting(const QString &key);

} // namespace quenzo::settings
