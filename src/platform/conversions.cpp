/*
 * Turns texts into numbers and truth values by two rules. leadingNumber reads as much of a number
 * as the text starts with, after taking out blanks, and also accepts &H and &O patterns. toNumber
 * needs the whole trimmed text to be a number in the current locale, and toWholeNumber and toTruth
 * build on it. Overflows, and texts that toNumber rejects, throw RuntimeError.
 */
#include "platform/conversions.h"

#include "platform/runtimeerror.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace quenzo::convert {

namespace {

bool isSkippedBlank(QChar c)
{
    // A carriage return or other whitespace stays in the text and ends the number there.
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The characters of a text with blanks, tabs and line feeds taken out, as the
// leading-number reading sees them.
QString withoutBlanks(QStringView text)
{
    QString result;
    result.reserve(text.size());
    // "1 2.5" becomes "12.5", so blanks inside a number do not end it.
    for (QChar c : text) {
        if (!isSkippedBlank(c))
            result.append(c);
    }
    return result;
}

double radixNumber(QStringView digits, int radix)
{
    // Read as a 32-bit pattern; a number that needs more bits is an overflow.
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    qsizetype count = 0;
    // Stops at the first character that is not a digit of the radix, such as 8 in an octal number.
    for (QChar c : digits) {
        const int digit = c.isDigit() ? c.digitValue()
                          : (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
                              ? c.toUpper().unicode() - u'A' + 10
                              : -1;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        if (value > kLargest)
            throw RuntimeError("overflow");
        ++count;
    }
    // &H and &O numbers are 16-bit or 32-bit patterns: FFFF reads as -1.
    if (value <= 0xFFFF && count <= (radix == 16 ? 4 : 6))
        return static_cast<std::int16_t>(value);
    // Up to four hex or six octal digits read as 16 bits, so "8000" gives -32768. Longer patterns
    // read as 32 bits: "FFFFFFFF" gives -1, while the five digits "0FFFF" give 65535.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

double leadingNumber(QStringView text)
{
    const QString s = withoutBlanks(text);
    // An & followed by another letter reads as 0; a lone & falls to the decimal reading, which
    // finds no digit.
    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar kind = s.at(1).toUpper();
        if (kind == u'H')
            return radixNumber(QStringView(s).mid(2), 16);
        if (kind == u'O')
            return radixNumber(QStringView(s).mid(2), 8);
        return 0;
    }

    qsizetype i = 0;
    QString number;
    auto takeDigits = [&] {
        const qsizetype start = i;
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
            number.append(s.at(i++));
        return i > start;
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        number.append(s.at(i++));
    bool digits = takeDigits();
    if (i < s.size() && s.at(i) == u'.') {
        number.append(s.at(i++));
        digits = takeDigits() || digits;
    }
    // "." or "+" alone have no digit and read as 0.
    if (!digits)
        return 0;
    // D marks an exponent like E and becomes e. An exponent letter without digits is dropped, so
    // "2E" reads as 2 and "2D3" as 2000.
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exponent.append(s.at(j++));
        const qsizetype firstDigit = j;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
            exponent.append(s.at(j++));
        if (j > firstDigit)
            number.append(exponent);
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // A number beyond the range of a double is an overflow; one too small for
    // it reads as 0.
    if (std::isinf(value))
        throw RuntimeError("overflow");
    return ok ? value : 0;
}

double toNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    // When the parse fails on a text starting with a single plus, the rest is parsed alone; "++1"
    // and "+-1" stay rejected.
    if (!ok && trimmed.size() > 1 && trimmed.front() == u'+' && trimmed.at(1) != u'-'
        && trimmed.at(1) != u'+')
        value = QLocale().toDouble(trimmed.mid(1), &ok);
    // An empty text, trailing characters such as "12abc", and an infinite or NaN result all throw.
    if (!ok || !std::isfinite(value))
        throw RuntimeError("type mismatch: not a number");
    return value;
}

std::int16_t toWholeNumber(QStringView text)
{
    // Checked after rounding: "32767.4" gives 32767, but "32767.5" rounds to 32768 and throws.
    const std::int64_t value = roundHalfEven(toNumber(text));
    if (value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError("overflow");
    return static_cast<std::int16_t>(value);
}

bool toTruth(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Anything other than True or False must be a number, where only 0 is false, so "abc" throws.
    return toNumber(text) != 0.0;
}

QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::int64_t roundHalfEven(double value)
{
    // 9e18 stays below the int64 limit, so the cast cannot overflow. Under the default rounding
    // mode, halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
        throw RuntimeError("overflow");
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace quenzo::convert
