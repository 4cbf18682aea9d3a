#pragma once

#include "model/practice.h"

#include <QString>

// The texts of the test details, as plain rules.
namespace quenzo::testdetails {

// "second" when the seconds text reads as the number 1, else "seconds" (also
// for a text that is not a number).
QString secondsWord(const QString &secondsText);
// The practice style row: "All items at once", or "One item every" / "Two items
// every" with the seconds text as typed and the word that suits it.
QString practiceStyleText(Style style, const QString &secondsText);
QString levelName(Level level);
QString categoryName(Category category);
// The score over the item count, as in 7/10.
QString scoreText(int score, int itemCount);
// The score as a whole percent of the item count, as in 67%; no score is 0%.
QString percentText(int score, int itemCount);

} // namespace quenzo::testdetails
