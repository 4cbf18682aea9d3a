/*
 * Reads values from a text store laid out in sections named "[root\path]" with lines "name"=value,
 * as Windows registry exports are. Key::open keeps the store's path and the section's name once
 * the section is found. Key::query rereads the file on each call and parses the first line of that
 * section whose name matches, ignoring case. Only HKEY_LOCAL_MACHINE has a root name here.
 */
#include "platform/registry.h"

#include "platform/datapaths.h"

#include <QFile>
#include <QTextStream>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenzo::registry {

namespace {

// Any other root gives an empty name, which makes Key::open fail.
QString rootName(std::int32_t root)
{
    return root == HKEY_LOCAL_MACHINE ? QStringLiteral("HKEY_LOCAL_MACHINE") : QString();
}

// Opens the store for reading when it is a regular file. Anything else at its
// path (a folder, a pipe that would wait for a writer, a device) is no store.
bool openStore(QFile &file)
{
    // The file is opened by descriptor so that its kind is checked on the very file that is then
    // read, not on a path looked up a second time.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    // With AutoCloseHandle the QFile owns the descriptor from here on; it is closed here only when
    // handing it over fails.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// Calls visit(name, rawValue) for each value line of the section; returns
// whether the section exists.
template <typename Visit>
bool readSection(const QString &storeFile, const QString &section, Visit visit)
{
    QFile file(storeFile);
    if (!openStore(file))
        return false;
    QTextStream in(&file);
    bool inSection = false;
    bool found = false;
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        // close is the index of the quote before '='. For "Name"=dword:1, close is 5, the name is
        // line.mid(1, 4) and the raw value is what follows "=".
        const qsizetype close = line.startsWith(u'"') ? line.indexOf(QStringLiteral("\"="), 1)
                                                      : qsizetype(-1);
        // A long value written as bytes goes on over the next lines, each but the
        // last ending in a backslash.
        const bool bytes =
            close >= 0 && QStringView(line).mid(close + 2).startsWith(u"hex", Qt::CaseInsensitive);
        if (bytes) {
            while (line.endsWith(u'\\') && !in.atEnd()) {
                line.chop(1);
                line += in.readLine().trimmed();
            }
        }
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Section names compare without case; found stays true once the section has been seen,
            // even while later sections are read.
            inSection = line.mid(1, line.size() - 2).compare(section, Qt::CaseInsensitive) == 0;
            found = found || inSection;
            continue;
        }
        // Lines without a quoted name, such as a default value written @=..., are skipped.
        if (!inSection || close < 0)
            continue;
        // A visit that returns true stops the reading; found is still returned.
        if (visit(line.mid(1, close - 1), line.mid(close + 2)))
            break;
    }
    return found;
}

QString unquote(QStringView quoted)
{
    QString text;
    // The first and last characters, the quotes, are dropped, and the character after a backslash
    // is taken as it stands; a backslash just before the closing quote stays as text.
    for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
        QChar c = quoted.at(i);
        if (c == u'\\' && i + 2 < quoted.size())
            c = quoted.at(++i);
        text.append(c);
    }
    return text;
}

// The bytes of a value written as comma-separated pairs of hexadecimal digits.
std::optional<QByteArray> hexBytes(const QString &list)
{
    QByteArray bytes;
    // A blank list is no bytes rather than a failure; any item that is not one or two hex digits
    // fails the whole value.
    if (list.trimmed().isEmpty())
        return bytes;
    for (const QString &item : list.split(u',')) {
        bool ok = false;
        const QString digits = item.trimmed();
        const uint byte = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 2)
            return std::nullopt;
        bytes.append(static_cast<char>(byte));
    }
    return bytes;
}

// A string value's bytes: UTF-16 little-endian, up to the first NUL.
QString utf16Text(const QByteArray &bytes)
{
    QString text;
    // Bytes are read in pairs, so an odd last byte is left out.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = qFromLittleEndian<char16_t>(bytes.constData() + i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

std::optional<Value> parseValue(const QString &raw)
{
    Value value;
    if (raw.size() >= 2 && raw.startsWith(u'"') && raw.endsWith(u'"')) {
        value.type = ValueType::String;
        value.text = unquote(raw);
        return value;
    }
    // At most eight hex digits are taken: dword:0000001f gives 31.
    if (raw.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        const QString digits = raw.mid(6);
        value.number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8)
            return std::nullopt;
        value.type = ValueType::Number32;
        return value;
    }
    if (raw.startsWith(QStringLiteral("hex("), Qt::CaseInsensitive)) {
        // For hex(7):00,00 the type digits are "7" and the bytes follow "):"; without "):" close
        // is -1 and the value is refused.
        const qsizetype close = raw.indexOf(QStringLiteral("):"));
        bool ok = false;
        const uint type = raw.mid(4, close - 4).toUInt(&ok, 16);
        if (close < 0 || !ok)
            return std::nullopt;
        const std::optional<QByteArray> bytes = hexBytes(raw.mid(close + 2));
        if (!bytes)
            return std::nullopt;
        // The type number is kept as it stands; for types other than string and 32-bit number,
        // only the type is set.
        value.type = static_cast<ValueType>(type);
        // Strings and numbers written out as bytes read as the values they hold.
        if (value.type == ValueType::String) {
            value.text = utf16Text(*bytes);
        } else if (value.type == ValueType::Number32) {
            // Exactly four bytes, read little-endian: 2a,00,00,00 gives 42.
            if (bytes->size() != 4)
                return std::nullopt;
            value.number = qFromLittleEndian<std::uint32_t>(bytes->constData());
        }
        return value;
    }
    if (raw.startsWith(QStringLiteral("hex:"), Qt::CaseInsensitive)) {
        value.type = ValueType::Binary;
        return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<Key> Key::open(std::int32_t root, const QString &path)
{
    const QString rootPart = rootName(root);
    if (rootPart.isEmpty())
        return std::nullopt;
    Key key;
    key.m_storeFile = datapaths::machineKeyStore();
    key.m_section = path.isEmpty() ? rootPart : rootPart + u'\\' + path;
    // The visitor stops at the first value, since only whether the section exists matters here.
    if (!readSection(key.m_storeFile, key.m_section,
                     [](const QString &, const QString &) { return true; }))
        return std::nullopt;
    return key;
}

std::optional<Value> Key::query(const QString &name) const
{
    std::optional<Value> result;
    // The first line with a matching name decides the result, so a value there that does not parse
    // gives no result even when a later line with that name would.
    readSection(m_storeFile, m_section, [&](const QString &valueName, const QString &raw) {
        if (valueName.compare(name, Qt::CaseInsensitive) != 0)
            return false;
        result = parseValue(raw);
        return true;
    });
    return result;
}

} // namespace quenzo::registry
