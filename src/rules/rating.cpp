/*
 * Rates a finished practice from the level's table row, the user's age, the score and the time.
 * parameters looks up the row and rate walks it; the Level overload joins the two.
 */
#include "rules/rating.h"

#include "platform/conversions.h"

#include <array>

namespace quenzo::rating {

namespace {

constexpr std::array<LevelParameters, kLevelCount> kParameters{{
    // top, very good, fair, limit under 50, limit 50 and over, suggestion for a top score
    {10, 8, 9, 5, 7, 40, 50, "Try another level."},
    {15, 12, 14, 8, 11, 110, 120, "Try another level."},
    {20, 16, 19, 10, 15, 220, 320, "Keep up the perfect score."},
}};

constexpr double kOlderAge = 50;

bool inBand(int score, int low, int high)
{
    return score >= low && score <= high;
}

} // namespace

const LevelParameters &parameters(Level level)
{
    return kParameters.at(static_cast<std::size_t>(level));
}

double ratingAge(QStringView ageText)
{
    return convert::leadingNumber(ageText);
}

Rating rate(const LevelParameters &level, double age, int score, int timeNum)
{
    // An age of exactly 50 already takes the 50-and-over limit.
    const int limit = age < kOlderAge ? level.limitUnder50 : level.limit50AndOver;
    // Example at Novice, age 30: a score of 9 in time 35 is within the limit of 40 and in the 8..9
    // band, so it is Very good. The same score in time 45 is over the limit but within 5..10, so
    // it is Fair with "Lower your time."
    if (timeNum <= limit) {
        if (score == level.topScore)
            return {QStringLiteral("Excellent."), QString::fromLatin1(level.topSuggestion)};
        if (inBand(score, level.veryGoodLow, level.veryGoodHigh))
            return {QStringLiteral("Very good."), QStringLiteral("Try to get them all correct.")};
        if (inBand(score, level.fairLow, level.fairHigh))
            return {QStringLiteral("Fair."), QStringLiteral("Keep on practicing.")};
    } else if (inBand(score, level.fairLow, level.topScore)) {
        return {QStringLiteral("Fair."), QStringLiteral("Lower your time.")};
    }
    return {QStringLiteral("Not good."), QStringLiteral("More practice is needed.")};
}

Rating rate(Level level, double age, int score, int timeNum)
{
    return rate(parameters(level), age, score, timeNum);
}

} // namespace quenzo::rating
