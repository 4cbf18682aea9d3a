/*
 * Builds the text rows of the test details from the practice's style, seconds, level, category and
 * score. Each function works on its own arguments and keeps no state.
 */
#include "rules/testdetails.h"

#include "platform/conversions.h"
#include "platform/runtimeerror.h"

#include <array>
#include <cmath>

namespace quenzo::testdetails {

QString secondsWord(const QString &secondsText)
{
    try {
        // Only a text read as exactly 1 gives the singular. A RuntimeError from a text that is not
        // a number falls through to the plural.
        if (convert::toNumber(secondsText) == 1)
            return QStringLiteral("second");
    } catch (const RuntimeError &) {
        // Seconds that are not a number are still seconds.
    }
    return QStringLiteral("seconds");
}

QString practiceStyleText(Style style, const QString &secondsText)
{
    switch (style) {
    case Style::All:
        return QStringLiteral("All items at once");
    case Style::One:
        return QStringLiteral("One item every ") + secondsText + u' ' + secondsWord(secondsText);
    case Style::Two:
        return QStringLiteral("Two items every ") + secondsText + u' ' + secondsWord(secondsText);
    }
    // Reached only for a value outside the three styles, which gets an empty row.
    return {};
}

QString levelName(Level level)
{
    static constexpr std::array<const char *, kLevelCount> names{"Novice", "Intermediate",
                                                                 "Advanced"};
    // at throws for a value past the table instead of reading outside it.
    return QString::fromLatin1(names.at(static_cast<std::size_t>(level)));
}

QString categoryName(Category category)
{
    static constexpr std::array<const char *, kCategoryCount> names{
        "Letters",      "Numbers",   "Alphanumeric Characters", "U.S.Cities", "U.S.States",
        "World Cities", "Countries", "Telephone Numbers",       "People"};
    return QString::fromLatin1(names.at(static_cast<std::size_t>(category)));
}

QString scoreText(int score, int itemCount)
{
    return QString::number(score) + u'/' + QString::number(itemCount);
}

QString percentText(int score, int itemCount)
{
    if (itemCount == 0)
        throw RuntimeError("division by zero");
    // Rounding goes to the nearest whole, with halves away from zero: 2 of 3 is 66.67, giving 67%,
    // and 1 of 8 is 12.5, giving 13%.
    const double percent = static_cast<double>(score) / itemCount * 100;
    return QString::number(std::llround(percent)) + u'%';
}

} // namespace quenzo::testdetails
