#include "qtsettingsfiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace quenzo::test {

void writeWithQSettings(const QString &path, const QList<settings::Entry> &entries)
{
    QSettings qt(path, QSettings::IniFormat);
    qt.beginGroup(QStringLiteral("display"));
    for (const auto &[key, value] : entries)
        qt.setValue(key, value);
    qt.endGroup();
    qt.sync();
    QCOMPARE(qt.status(), QSettings::NoError);
}

QString readWithQSettings(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat)
        .value(QStringLiteral("display/") + key, QStringLiteral("(absent)"))
        .toString();
}

QVariantMap readAllWithQSettings(const QByteArray &content)
{
    // A new path each time, since that class keeps the files it has read.
    static QTemporaryDir dir;
    static int files = 0;
    const QString path = dir.filePath(QStringLiteral("%1.ini").arg(++files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {{QStringLiteral("(not written)"), path}};
    file.close();
    QSettings qt(path, QSettings::IniFormat);
    QVariantMap all;
    for (const QString &key : qt.allKeys())
        all.insert(key, key.isEmpty() ? QVariant() : qt.value(key)); // an empty key has no value
    return all;
}

QString asQtReadsIt(const QString &text)
{
    // Texts holding a NUL or starting with '@' start with a mark that is decoded.
    if (text.contains(QChar(u'\0')) || text.startsWith(u'@'))
        return text;
    bool afterNumber = false; // a hex digit after a numeric escape is escaped too
    qsizetype first = 0;
    for (; first < text.size(); ++first) {
        const char16_t ch = text[first].unicode();
        if (afterNumber && QChar(ch).isDigit() && ch < 0x80)
            continue;
        if (afterNumber && ((ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F')))
            continue;
        afterNumber = false;
        if (ch <= 0x1F) {
            afterNumber = !QByteArrayView("\a\b\f\n\r\t\v").contains(char(ch));
            continue;
        }
        if (ch != u'"' && ch != u'\\')
            break;
    }
    QString read = text;
    if (first < text.size() && text[first] == QChar(0xFEFF))
        read.remove(first, 1);
    // With the text's first character dropped, a doubled '@' after it reads as
    // one, as at the start of a value.
    if (first == 0 && read.startsWith(u"@@"))
        read.remove(0, 1);
    return read;
}

} // namespace quenzo::test
