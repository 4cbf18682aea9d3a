#pragma once

#include "platform/settingsstore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Settings files as Qt's own settings class writes and reads them, to hold the
// program's settings store against.
namespace quenzo::test {

// The bytes of a file, or "(no file)".
QByteArray bytesOf(const QString &path);

// The names of everything in a folder, in order, but "." and "..".
QStringList entriesOf(const QString &folder);

// Writes the bytes into a file; the test fails if it cannot.
void writeBytes(const QString &path, const QByteArray &bytes);

// Writes the entries into section "display" of a file as Qt's settings class does.
void writeWithQSettings(const QString &path, const QList<settings::Entry> &entries);

// Reads a key of section "display" as Qt's settings class does, "(absent)" when
// there is none; each path must be new to the test program, since that class
// keeps the files it has read.
QString readWithQSettings(const QString &path, const QString &key);

// Every key of a file with these bytes, "section/key", as Qt's settings class
// reads it.
QVariantMap readAllWithQSettings(const QByteArray &content);

// The text that Qt's settings class reads from the bytes it writes for a text.
// Unlike the store, that class drops a U+FEFF that is the first character it
// decodes from the bytes of a value, that is one that only characters written
// as escapes stand before; where that was the text's first character, a doubled
// '@' after it reads as one (other typed marks there are not modelled).
QString asQtReadsIt(const QString &text);

// The entries, each a choice of its own, whose texts compare as they stand.
QList<settings::Choice> eachAChoice(const QList<settings::Entry> &entries);

// Whether a save of the entries, each a choice of its own, left the file holding
// them (or, under a text this run did not change, another program's): it wrote
// the file, or found nothing to write.
bool saved(const QList<settings::Entry> &entries);

} // namespace quenzo::test
