#include "platform/inifile.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace quenzo::ini {

namespace {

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

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool isLineEnd(char ch)
{
    return ch == '\n' || ch == '\r';
}

// White space between lines, which the reader passes over.
bool isSpace(char ch)
{
    return isBlank(ch) || isLineEnd(ch) || ch == '\f' || ch == '\v';
}

// The bytes without those that the test holds for at their start or end.
QByteArrayView withoutLeading(QByteArrayView bytes, bool (*test)(char))
{
    while (!bytes.isEmpty() && test(bytes.front()))
        bytes = bytes.sliced(1);
    return bytes;
}

QByteArrayView withoutTrailing(QByteArrayView bytes, bool (*test)(char))
{
    while (!bytes.isEmpty() && test(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// The UTF-8 mark that may start a file.
constexpr QByteArrayView kMark("\xEF\xBB\xBF");

// ---- Lines.

// One line as the reader takes it: its bytes without the line end, where its
// first '=' outside quotes stands, and whether it is a comment. A line that runs
// into the end of the file inside quotes or right after a backslash is open:
// any line written after it would read as part of it.
struct Line
{
    QByteArrayView text;
    qsizetype start = 0;   // where it starts in the file
    qsizetype equals = -1; // in the line
    bool comment = false;
    bool openQuote = false;
    bool openBackslash = false;
    bool endsInEscapedCr = false; // a backslash and a CR that no LF follows
    bool afterFormFeed = false;   // a form feed or vertical tab stands before it on its line
};

// The lines of the file, leaving out the white space between them. A line ends
// at CR or LF outside quotes; a backslash takes the character after it (an
// escaped CR LF or LF CR counts as one), so a line end right after a backslash
// goes on into the next line. A ';' outside quotes ends the line: from there to
// the line end is a comment, as is a line that starts with ';'. This follows
// Qt's QConfFileSettingsPrivate::readIniLine, which passes over blanks and line
// ends before a line but not form feeds or vertical tabs: a line after one of
// those is marked, as it can head no section there.
QList<Line> linesOf(QByteArrayView data)
{
    QList<Line> lines;
    const qsizetype size = data.size();
    qsizetype i = 0;
    for (;;) {
        bool formFeed = false;
        for (; i < size && isSpace(data[i]); ++i) {
            if (isLineEnd(data[i]))
                formFeed = false;
            else if (!isBlank(data[i]))
                formFeed = true;
        }
        if (i == size)
            return lines;
        Line line;
        line.start = i;
        line.afterFormFeed = formFeed;
        if (data[i] == ';') {
            line.comment = true;
            while (i < size && !isLineEnd(data[i]))
                ++i;
        } else {
            bool inQuotes = false;
            while (i < size && (inQuotes || (!isLineEnd(data[i]) && data[i] != ';'))) {
                const char ch = data[i++];
                if (ch == '\\' && i == size) {
                    line.openBackslash = true;
                    break;
                }
                line.endsInEscapedCr = false;
                if (ch == '"') {
                    inQuotes = !inQuotes;
                } else if (ch == '=' && !inQuotes && line.equals < 0) {
                    line.equals = i - 1 - line.start;
                } else if (ch == '\\') {
                    const char escaped = data[i++];
                    if (i < size && isLineEnd(escaped) && isLineEnd(data[i]) && data[i] != escaped)
                        ++i;
                    else
                        line.endsInEscapedCr = escaped == '\r';
                }
            }
            line.openQuote = inQuotes;
        }
        line.text = data.sliced(line.start, i - line.start);
        lines.append(line);
    }
}

// How many bytes at the end begin a UTF-8 character that they do not finish: a
// lead byte (C2 to F4) and fewer continuation bytes (80 to BF) than it calls
// for. Qt's decoder holds them for the bytes that would finish the character,
// which never come, so they read as nothing. A byte that can start no
// character, or a lead byte that the next byte does not continue, reads as
// U+FFFD instead.
qsizetype unfinishedCharacterBytes(QByteArrayView bytes)
{
    const auto isContinuation = [](char ch) { return (uchar(ch) & 0xC0) == 0x80; };
    qsizetype continuations = 0;
    while (continuations < 3 && continuations < bytes.size()
           && isContinuation(bytes[bytes.size() - 1 - continuations]))
        ++continuations;
    if (continuations == bytes.size())
        return 0;
    const uchar lead = uchar(bytes[bytes.size() - 1 - continuations]);
    const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    return continuations + 1 < length ? continuations + 1 : 0;
}

// A line closed so that a line written after it, with LF between, stays a line
// of its own; it reads as before. A backslash that ends the file goes: it stands
// for nothing, but the value keeps the blanks that it ends with there, which an
// empty pair of quotes keeps as well (QSettingsPrivate::iniUnescapedStringList
// ends the value there without trimming it). Those blanks may stand before the
// bytes of a character left unfinished, which read as nothing either way. An
// escaped CR at the end becomes an escaped LF, which reads the same, since an LF
// after it would make the two one line end.
QByteArray closed(const Line &line)
{
    QByteArray text = line.text.toByteArray();
    if (line.openBackslash) {
        text.chop(1);
        const QByteArrayView read = QByteArrayView(text).chopped(unfinishedCharacterBytes(text));
        if (!line.openQuote && !read.isEmpty() && isBlank(read.back()))
            text += "\"\"";
    }
    if (line.openQuote)
        text += '"';
    else if (line.endsInEscapedCr)
        text.back() = '\n';
    return text;
}

// A key or section name as it reads: "%XX" and "%UXXXX" stand for the character
// of that hex code, and a backslash for '/', as QSettingsPrivate::iniUnescapedKey
// reads them when the X are hex digits. That function reads the code as a number
// would be read, so that a sign, blanks and "0x" count too ("%U 041" and
// "%U0x41" read "A" there, "%+41" a U+0004 and "1"); here only hex digits count,
// and such a key reads as written. A save writes every key of the file back as
// it stands, so the file still reads the same through Qt, but for a key or
// section name so spelled beside another spelling of it ("%U 04Eame" and
// "Name", "[%U 06Fther]" and "[other]"): that class reads the two as one, with
// the later value, this reader as two, and a save, which sorts them as they read
// here, may put the other one later. This program never writes such spellings.
QString keyText(QByteArrayView bytes)
{
    const QString decoded = QString::fromUtf8(bytes);
    QString key;
    key.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (ch == u'%' && i + 1 < decoded.size()) {
            const qsizetype first = decoded[i + 1] == u'U' ? i + 2 : i + 1;
            const qsizetype digits = first == i + 2 ? 4 : 2;
            if (first + digits <= decoded.size()) {
                char16_t code = 0;
                qsizetype k = first;
                for (; k < first + digits && hexValue(decoded[k].unicode()) >= 0; ++k)
                    code = char16_t(code * 16 + hexValue(decoded[k].unicode()));
                if (k == first + digits) {
                    key += QChar(code);
                    i = k;
                    continue;
                }
            }
        }
        key += ch;
        ++i;
    }
    return key;
}

// The name of the section that a header line opens: what stands between '[' and
// the first ']' of the line, or the line's end. "General" in any case names the
// lines outside any section; "%General" names a section "General". So
// QConfFileSettingsPrivate::readIniFile reads a header.
QString sectionName(const Line &header)
{
    const qsizetype close = header.text.indexOf(']');
    const QByteArrayView name =
        header.text.sliced(1, (close < 0 ? header.text.size() : close) - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1));
    return keyText(name);
}

// The text of a value that is not a list, with the marks of typed values read
// as QSettingsPrivate::stringToVariant reads them: "@@" stands for "@",
// "@String(...)" and "@ByteArray(...)" for what they enclose. A rectangle, size
// or point of the right number of parts, a stored object or date, and
// "@Invalid()" have no text here; QVariant::toString gives a text for some of
// them (a date, a time, an address, a character), which this program never
// writes.
QString typedText(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        if (text.startsWith(u"@ByteArray("))
            return QString::fromUtf8(QStringView(text).sliced(11).chopped(1).toLatin1());
        if (text.startsWith(u"@String("))
            return text.sliced(8).chopped(1);
        if (text.startsWith(u"@Variant(") || text.startsWith(u"@DateTime(")
            || text == u"@Invalid()")
            return {};
        static constexpr std::pair<QStringView, qsizetype> kShapes[] = {
            {u"@Rect(", 4}, {u"@Size(", 2}, {u"@Point(", 2}};
        for (const auto &[mark, parts] : kShapes) {
            if (text.startsWith(mark)) {
                // The parts are separated by blanks; a ')' before the last one
                // ends a part as well.
                const QStringView inside = QStringView(text).sliced(mark.size());
                if (inside.count(u' ') + inside.count(u')') == parts)
                    return {};
            }
        }
    }
    if (text.startsWith(u"@@"))
        return text.sliced(1);
    return text;
}

} // namespace

// ---- Values.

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

QString unescaped(QByteArrayView raw)
{
    // Escapes, quotes and blanks are read as QSettingsPrivate::iniUnescapedStringList
    // reads them. The bytes between escapes and quotes are decoded as one text, so
    // that a character is never split or dropped at an escape. Unlike Qt's reader,
    // this one keeps a U+FEFF at the start of the value: it is a character of
    // the text, not a mark of the file's encoding.
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text;
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keepUpTo = 0; // trailing blanks up to here were escaped or quoted
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < raw.size() && isBlank(raw[i]))
            ++i;
        keepUpTo = text.size();
    };
    auto readNumber = [&](int base, uint value) {
        for (int digit; i < raw.size() && (digit = hexValue(raw[i])) >= 0 && digit < base; ++i)
            value = value * uint(base) + uint(digit);
        text += QChar(char16_t(value));
    };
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
            if (known != std::end(kCodes)) {
                text += QLatin1Char(known->second);
            } else if (code == 'x' && i < raw.size() && hexValue(raw[i]) >= 0) {
                readNumber(16, 0);
            } else if (code >= '0' && code <= '7') {
                readNumber(8, uint(code - '0'));
            } else if (isLineEnd(code) && i < raw.size() && isLineEnd(raw[i]) && raw[i] != code) {
                ++i; // an escaped CR LF or LF CR is left out as one
            }
            // any other escaped character is left out
            keepUpTo = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (ch == ',' && !inQuotes) {
            // A list, whose parts are read on only to find where the value ends:
            // QSettingsPrivate::iniUnescapedStringList makes it a list of texts,
            // which QVariant::toString gives as an empty text.
            isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            text += fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    // A value read is never a null text, which stands for no value.
    if (isList)
        return QStringLiteral("");
    if (!quoted) {
        qsizetype end = text.size();
        while (end > keepUpTo && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
            --end;
        text.truncate(end);
    }
    text = typedText(text);
    return text.isNull() ? QStringLiteral("") : text;
}

// ---- The file.

Document parse(QByteArrayView content, const QString &ownSection)
{
    // A UTF-8 mark at the start of the file is left out of its first line; a
    // section header may follow it after blanks, but a key keeps them.
    QList<Line> fileLines = linesOf(content);
    const bool marked = content.startsWith(kMark);
    if (marked) {
        Line &first = fileLines.first();
        const QByteArrayView header = withoutLeading(first.text.sliced(kMark.size()), isBlank);
        const qsizetype skipped = header.startsWith('[') ? first.text.size() - header.size()
                                                         : kMark.size();
        first.text = first.text.sliced(skipped);
        first.start = skipped;
        if (first.equals >= 0)
            first.equals -= skipped;
    }
    Document document;
    document.marked = marked;
    document.otherSections.append(Document::Section{});
    bool inOwnSection = false;
    qsizetype lineEnd = marked ? kMark.size() : 0; // where the last line taken ends
    for (const Line &line : std::as_const(fileLines)) {
        const qsizetype gapStart = std::exchange(lineEnd, line.start + line.text.size());
        // A line after a form feed or vertical tab is no section header.
        if (!line.comment && !line.afterFormFeed && line.text.startsWith('[')) {
            const QString name = sectionName(line);
            inOwnSection = name == ownSection;
            if (!inOwnSection)
                document.otherSections.append({name, closed(line)});
        } else if (inOwnSection) {
            // Comments and lines without '=' hold no value.
            if (line.comment || line.equals < 0)
                continue;
            // The key as it reads leaves out the white space around it; as it is
            // written again, it leaves out the blanks after it, unless they are
            // escaped. A key can start with '[' only after a form feed, which
            // keeps its line from heading a section; on a line of its own the
            // '[' is written as Qt's settings class writes it, "%5B".
            const QByteArrayView written = line.text.first(line.equals);
            QByteArray keyWritten = withoutTrailing(written, isBlank).toByteArray();
            if (keyWritten.endsWith('\\'))
                keyWritten = written.toByteArray();
            if (keyWritten.startsWith('['))
                keyWritten.replace(0, 1, "%5B");
            const QByteArray value = closed(line).sliced(line.equals + 1);
            document.values.insert(keyText(withoutTrailing(written, isSpace)),
                                   {keyWritten, withoutLeading(value, isBlank).toByteArray()});
        } else {
            // The line stays as it stands, and so do the blank lines before it in
            // its section, each ended by LF; a comment after a value stays on its line.
            QByteArray &lines = document.otherSections.last().lines;
            for (qsizetype k = gapStart; k < line.start; ++k) {
                const char ch = content[k];
                if (ch == '\r' && k + 1 < line.start && content[k + 1] == '\n')
                    continue;
                lines += ch == '\r' ? '\n' : ch;
            }
            lines += closed(line);
        }
    }
    for (Document::Section &section : document.otherSections) {
        if (!section.lines.isEmpty())
            section.lines += '\n';
    }
    return document;
}

QByteArray compose(const Document &document, const QString &ownSection)
{
    QList<Document::Section> sections = document.otherSections;
    Document::Section own{ownSection, '[' + ownSection.toUtf8() + "]\n"};
    for (const Document::Value &value : document.values)
        own.lines += value.key + '=' + value.value + '\n';
    sections.append(own);
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    QByteArray text;
    for (const Document::Section &section : std::as_const(sections)) {
        if (section.lines.isEmpty())
            continue;
        if (!text.isEmpty())
            text += '\n';
        text += section.lines;
    }
    // The file's mark stays, as the blanks that its first line starts with
    // count only after it.
    return document.marked ? kMark.toByteArray() + text : text;
}

} // namespace quenzo::ini
