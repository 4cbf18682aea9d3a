#pragma once

#include "model/practice.h"

#include <QStringView>

#include <optional>
#include <span>
#include <string_view>

namespace quenzo {

// A family of practices that one check and one correct-answer list serve: the
// practices of one level in the given categories, and the number of answer
// positions of that level (10, 15 or 20).
struct AnswerFamily
{
    Level level;
    std::span<const Category> categories;
    int positions;
};

// Novice Letters, Numbers and Alphanumeric Characters (CheckAnswer, ShowAnswer).
extern const AnswerFamily kNoviceCharacterAnswers;
// Novice U.S.Cities, U.S.States, World Cities, Countries, Telephone Numbers and
// People (CheckAnswer2, ShowAnswer2).
extern const AnswerFamily kNoviceListAnswers;
// Every Intermediate practice (CheckAnswer3, ShowAnswer3).
extern const AnswerFamily kIntermediateAnswers;
// Every Advanced practice (CheckAnswer4, ShowAnswer4).
extern const AnswerFamily kAdvancedAnswers;

// Whether a test identifier names one of the family's practices, compared
// exactly (case and blanks count).
bool familyServes(const AnswerFamily &family, QStringView testId);

// The items of the practice that the test identifier names, when it is one of
// the family's; nothing otherwise.
std::optional<std::span<const std::string_view>> familyItems(const AnswerFamily &family,
                                                             QStringView testId);

} // namespace quenzo
