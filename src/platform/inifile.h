#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>

namespace quenzo::ini {

// Settings files in the form Qt's settings files have ("INI" files): sections
// headed "[name]", lines "key=value", comments from ';'. A line ends at LF, CR,
// or CR LF, except inside quotes or right after a backslash. Values are written
// as Qt's settings class writes a text and read as it reads one.

// The bytes that a text is written as.
QByteArray escaped(const QString &text);

// The text that the bytes of a value stand for. Blanks around the value do not
// count unless quoted; a ',' outside quotes makes the value a list, which reads
// as an empty text; a value marked "@String(...)" or "@ByteArray(...)" reads as
// what the marks enclose, and one marked as another kind of value reads as an
// empty text. Qt's settings class reads some of those as their text: the dates,
// times, addresses and characters that it writes as "@Variant(...)" or
// "@DateTime(...)".
QString unescaped(QByteArrayView value);

// A settings file taken apart around one section of its own: that section's
// values, and every other line of the file as it stands.
struct Document
{
    // A value of the own section, its key and value as the file writes them.
    struct Value
    {
        QByteArray key;
        QByteArray value;
    };

    // Another section: its name as it reads (empty for the lines before the
    // first section and for the section "General"), and its lines, each ended
    // by LF. Lines inside quoted values keep their own line ends.
    struct Section
    {
        QString name;
        QByteArray lines;
    };

    // The own section's values by key, as the keys read. A key that stands
    // twice has the later value, as the file reads, but for a spelling that only
    // Qt's settings class reads as that key (see keyText in inifile.cpp), which
    // this program never writes: that class takes "%U 04Eame" for "Name" and
    // "[%U 064isplay]" for "[display]", which here are another key and another
    // section.
    QMap<QString, Value> values;
    QList<Section> otherSections;
    // Whether the file starts with the UTF-8 mark.
    bool marked = false;
};

// The file's bytes taken apart around the section of that name.
Document parse(QByteArrayView content, const QString &ownSection);

// The file's bytes: the sections in the order of their names, one blank line
// between two, the own section's keys in the order of their names. A file that
// Qt's settings class wrote comes out as that class writes it.
QByteArray compose(const Document &document, const QString &ownSection);

} // namespace quenzo::ini
