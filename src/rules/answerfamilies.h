#pragma once

#include "model/testselection.h"

namespace quenzo {

// The groups of practices that the review window marks and lists the correct
// answers of, each with one check and one correct-answer list. A group's
// answer positions are 1 .. itemCountOf(level): 10, 15 or 20.

// Novice Letters, Numbers and Alphanumeric Characters (CheckAnswer, ShowAnswer).
inline constexpr PracticeGroup kNoviceCharacterAnswers{Level::Novice, kCharacterCategories};
// Novice U.S.Cities, U.S.States, World Cities, Countries, Telephone Numbers and
// People (CheckAnswer2, ShowAnswer2).
inline constexpr PracticeGroup kNoviceListAnswers{Level::Novice, kListCategories};
// Every Intermediate practice (CheckAnswer3, ShowAnswer3).
inline constexpr PracticeGroup kIntermediateAnswers{Level::Intermediate, kCategories};
// Every Advanced practice (CheckAnswer4, ShowAnswer4).
inline constexpr PracticeGroup kAdvancedAnswers{Level::Advanced, kCategories};

} // namespace quenzo
