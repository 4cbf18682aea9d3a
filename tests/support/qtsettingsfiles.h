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

} // namespace quenzo::test
