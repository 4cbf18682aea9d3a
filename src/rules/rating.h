#pragma once

#include "model/practice.h"

#include <QString>
#include <QStringView>

namespace quenzo::rating {

// What a level asks of a result. Scores are numbers of matched positions; times
// are the time taken written as the decimal number mmss (1 minute 10 seconds is
// 110), and a limit counts as within.
struct LevelParameters
{
    int topScore;    // every position matched
    int veryGoodLow; // the "Very good." band, both bounds included
    int veryGoodHigh;
    int fairLow; // the "Fair." band, both bounds included
    int fairHigh;
    int limitUnder50;   // time limit of users under 50
    int limit50AndOver; // time limit of users of 50 and over
    const char *topSuggestion;
};

// The parameters of a level.
const LevelParameters &parameters(Level level);

// A performance and a suggestion.
struct Rating
{
    QString performance;
    QString suggestion;
};

// The age that the rating works with, read from the age box's text as the menu's
// age check reads it: its leading number, 0 when it begins with none.
double ratingAge(QStringView ageText);

// Rates a result: the age picks the time limit (under 50, or 50 and over); within
// the limit the score is excellent, very good or fair by band; over the limit a
// score from the bottom of the fair band up is fair with a hint to be faster;
// anything else is not good.
Rating rate(const LevelParameters &level, double age, int score, int timeNum);
Rating rate(Level level, double age, int score, int timeNum);

} // namespace quenzo::rating
