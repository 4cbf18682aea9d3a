#include "platform/settingsstore.h"

#include "platform/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>

#include <unistd.h>

#include <algorithm>
#include <optional>

namespace quenzo::settings {

namespace {

constexpr char kSection[] = "display";

QString &testFile()
{
    static QString path;
    return path;
}

QString settingsFile()
{
    if (!testFile().isEmpty())
        return testFile();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quenzo/Quenzo.ini");
}

// Texts that a failed save could not store, by key: they stay in use for the
// rest of the run and go into the file with the next save that succeeds.
QMap<QString, QString> &unsavedTexts()
{
    static QMap<QString, QString> texts;
    return texts;
}

// Whether the user has been told in this run that the settings could not be saved.
bool &toldOfFailedSave()
{
    static bool told = false;
    return told;
}

// ---- Values as the file writes them, the way Qt's settings files write a text.

// The value of a hex digit, or -1 for any other character.
int hexValue(char16_t ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch - u'A' + 10;
    return -1;
}

QByteArray escaped(const QString &text)
{
    // A leading '@' marks a typed value in these files: a text holding a NUL is
    // marked as a text, and a text that starts with '@' has it doubled.
    QString marked = text;
    if (text.contains(QChar(u'\0')))
        marked = QStringLiteral("@String(") + text + u')';
    else if (text.startsWith(u'@'))
        marked.prepend(u'@');

    QByteArray result;
    result.reserve(marked.size() * 3 / 2 + 2);
    // One character at a time, as Qt does: the encoder carries the first half of
    // a surrogate pair over to the second.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    // After a numeric escape a hex digit would read as part of it.
    bool escapeHexDigit = false;
    for (const QChar &character : std::as_const(marked)) {
        const char16_t ch = character.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeHexDigit && hexValue(ch) >= 0) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (ch) {
        case u'\0':
            result += "\\0";
            escapeHexDigit = true;
            break;
        case u'\a':
            result += "\\a";
            break;
        case u'\b':
            result += "\\b";
            break;
        case u'\f':
            result += "\\f";
            break;
        case u'\n':
            result += "\\n";
            break;
        case u'\r':
            result += "\\r";
            break;
        case u'\t':
            result += "\\t";
            break;
        case u'\v':
            result += "\\v";
            break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeHexDigit = true;
            } else {
                result += toUtf8(QStringView(&character, 1));
            }
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result.append('"');
    }
    return result;
}

// The text of a value as the file writes it: the escapes of the writer above and
// those of C, quoted parts, and blanks around the value, which do not count
// unless quoted. A ';' outside quotes starts a comment.
QString unescaped(QByteArrayView raw)
{
    QString text = QStringLiteral("");
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    auto readNumber = [&](int base, uint value) {
        for (int digit; i < raw.size() && (digit = hexValue(raw[i])) >= 0 && digit < base; ++i)
            value = value * base + digit;
        text += QChar(char16_t(value));
    };
    bool quoted = false;
    bool inQuotes = false;
    qsizetype escapedUpTo = 0; // blanks before this many characters were escaped
    skipBlanks();
    while (i < raw.size()) {
        const char ch = raw[i];
        if (ch == '\\') {
            if (++i == raw.size())
                break;
            const char code = raw[i++];
            static constexpr std::pair<char, char> kCodes[] = {
                {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            const auto known =
                std::find_if(std::begin(kCodes), std::end(kCodes),
                             [code](const auto &pair) { return pair.first == code; });
            if (known != std::end(kCodes))
                text += QLatin1Char(known->second);
            else if (code == 'x' && i < raw.size() && hexValue(raw[i]) >= 0)
                readNumber(16, 0);
            else if (code >= '0' && code <= '7')
                readNumber(8, uint(code - '0'));
            // any other escaped character is left out
            escapedUpTo = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ';' && !inQuotes) {
            break;
        } else {
            qsizetype end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"'
                   && (inQuotes || raw[end] != ';'))
                ++end;
            text += QString::fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (!quoted) {
        qsizetype end = text.size();
        while (end > escapedUpTo && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
            --end;
        text.truncate(end);
    }
    // The marks of the writer above.
    if (text.startsWith(u"@@"))
        text.remove(0, 1);
    else if (text.startsWith(u"@String(") && text.endsWith(u')'))
        text = text.mid(8, text.size() - 9);
    return text;
}

// ---- The file.

// The settings file taken apart: the values of the program's section by key, as
// the file writes them, and the other sections as their lines stand, each under
// its name (empty for the lines before the first section).
struct SettingsText
{
    struct Section
    {
        QByteArray name;
        QByteArray lines;
    };

    QMap<QByteArray, QByteArray> values;
    QList<Section> otherSections;
};

SettingsText parsed(QByteArrayView content)
{
    SettingsText result;
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    bool inOwnSection = false;
    while (!content.isEmpty()) {
        const qsizetype lineEnd = content.indexOf('\n');
        QByteArrayView line = content.first(lineEnd < 0 ? content.size() : lineEnd);
        content = content.sliced(lineEnd < 0 ? content.size() : lineEnd + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            QByteArray name =
                trimmed.sliced(1, (close < 0 ? trimmed.size() : close) - 1).trimmed().toByteArray();
            inOwnSection = name == kSection;
            // Qt's settings files name the lines outside any section "General".
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                name.clear();
            if (!inOwnSection)
                result.otherSections.append({name, line.toByteArray() + '\n'});
        } else if (inOwnSection) {
            // Blank lines, comments and lines without '=' hold no value.
            const qsizetype equals = line.indexOf('=');
            const QByteArrayView key = equals < 0 ? QByteArrayView() : line.first(equals).trimmed();
            if (!trimmed.startsWith(';') && !key.isEmpty())
                result.values.insert(key.toByteArray(),
                                     line.sliced(equals + 1).trimmed().toByteArray());
        } else {
            if (result.otherSections.isEmpty())
                result.otherSections.append(SettingsText::Section{});
            result.otherSections.last().lines += line.toByteArray() + '\n';
        }
    }
    return result;
}

// The file's text, its sections in the order of their names, one blank line
// between them, and the program's keys in the order of their names.
QByteArray fileText(const SettingsText &settings)
{
    QList<SettingsText::Section> sections = settings.otherSections;
    SettingsText::Section own{kSection, QByteArray("[") + kSection + "]\n"};
    for (auto value = settings.values.cbegin(); value != settings.values.cend(); ++value)
        own.lines += value.key() + '=' + value.value() + '\n';
    sections.append(own);
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    QByteArray text;
    for (SettingsText::Section &section : sections) {
        if (section.lines.trimmed().isEmpty())
            continue;
        while (section.lines.endsWith("\n\n"))
            section.lines.chop(1);
        if (!text.isEmpty())
            text += '\n';
        text += section.lines;
    }
    return text;
}

// The settings file's content: empty when there is no file, none when there is
// one that cannot be read.
std::optional<QByteArray> fileContent(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

std::optional<QString> fileTextOf(const QString &key)
{
    const std::optional<QByteArray> content = fileContent(settingsFile());
    if (!content)
        return std::nullopt;
    const SettingsText settings = parsed(*content);
    const auto value = settings.values.constFind(key.toUtf8());
    if (value == settings.values.cend())
        return std::nullopt;
    return unescaped(*value);
}

// Replaces the file with the text, or leaves it exactly as it was: the text goes
// into a new file that takes the old one's place only once all of it is written.
bool replaceFile(const QString &path, const QByteArray &text)
{
    const QFileInfo info(path);
    // A file that its owner made read-only is not replaced, also not when the
    // superuser runs the program.
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & writeBits)))
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that every write error shows in the count of bytes written;
    // the file system is asked to keep the bytes before the new file takes the
    // old one's place, since the commit does not report that step's errors.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(text) != text.size() || ::fsync(file.handle()) != 0) {
        file.cancelWriting(); // the new file is removed, the old one stays
        return false;
    }
    return file.commit();
}

// Puts the texts into the settings file, keeping everything else it holds;
// whether the file now holds them.
bool store(const QMap<QString, QString> &texts)
{
    const QString path = settingsFile();
    // A file that cannot be read is not replaced: what else it holds would be lost.
    const std::optional<QByteArray> content = fileContent(path);
    if (!content)
        return false;
    SettingsText settings = parsed(*content);
    bool changed = false;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const QByteArray key = text.key().toUtf8();
        const auto held = settings.values.constFind(key);
        if (held == settings.values.cend() || unescaped(*held) != text.value())
            changed = true;
        settings.values.insert(key, escaped(text.value()));
    }
    return !changed || replaceFile(path, fileText(settings));
}

} // namespace

QString read(const QString &key, const QString &defaultValue)
{
    const auto unsaved = unsavedTexts().constFind(key);
    if (unsaved != unsavedTexts().cend())
        return *unsaved;
    return fileTextOf(key).value_or(defaultValue);
}

bool save(const QList<Entry> &entries)
{
    QMap<QString, QString> texts = unsavedTexts();
    for (const auto &[key, value] : entries)
        texts.insert(key, value);
    if (store(texts)) {
        unsavedTexts().clear();
        return true;
    }
    unsavedTexts() = texts;
    if (!toldOfFailedSave()) {
        toldOfFailedSave() = true;
        showMessage(QStringLiteral("Your choices could not be saved in the settings file\n%1.\n"
                                   "They stay in use until the program ends.")
                        .arg(QDir::toNativeSeparators(settingsFile())),
                    QStringLiteral("Choices Not Saved."));
    }
    return false;
}

void useFileForTesting(const QString &path)
{
    testFile() = path;
    unsavedTexts().clear();
    toldOfFailedSave() = false;
}

QString fileTextForTesting(const QString &key)
{
    return fileTextOf(key).value_or(QString());
}

} // namespace quenzo::settings
