#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace quenzo {

// Booleans kept as 16-bit integers.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

} // namespace quenzo

namespace quenzo::convert {

// The number that a text begins with: blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits, an optional decimal point with
// digits and an optional exponent (E or D), or "&H" / "&O" followed by hexadecimal
// or octal digits. Reading stops at the first character that cannot continue the
// number; a text that does not begin with one gives 0. A number too large for a
// double, or an "&H" / "&O" number that needs more than 32 bits, is a run-time
// error (overflow); one too small for a double reads as 0.
double leadingNumber(QStringView text);

// The whole text read as a number in the user's locale, blanks around it
// allowed. A text that is not wholly a number is a run-time error.
double toNumber(QStringView text);

// toNumber rounded to a 16-bit whole number, halves to the even neighbour. A text
// that is not a number, or a number outside -32768..32767, is a run-time error.
std::int16_t toWholeNumber(QStringView text);

// A stored truth value: "True" or "False" in any letter case, or a number, true
// unless it is 0. Any other text is a run-time error.
bool toTruth(QStringView text);

// "True" or "False", the text form of a truth value.
QString truthText(bool value);

// Rounds to the nearest whole number, a half going to the even neighbour.
std::int64_t roundHalfEven(double value);

// Whole-number division that drops the fraction (truncates toward zero).
constexpr std::int32_t wholeDivide(std::int32_t dividend, std::int32_t divisor)
{
    return dividend / divisor;
}

} // namespace quenzo::convert
