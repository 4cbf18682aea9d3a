#pragma once

#include "model/practice.h"

#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace quenzo::autoadvance {

// The auto-advance checks of the recall window. After every change of an answer
// box they decide whether the entry is complete and, if it is, ask for the focus
// to go on to the next box.
//
// Letters, Numbers, Alphanumeric Characters and Telephone Numbers are complete
// when the box holds exactly as many characters as the level's items have; the
// other categories when the box holds exactly the item that the practice expects
// at the box's position. The checks are grouped in procedures, one or two per
// level, each a short sequence of steps over the tables in autoadvance.cpp.

// The check procedures: the Novice pair, and a first and a last check for each
// upper level.
enum class Check : std::uint8_t {
    Novice,       // Letters, Numbers, Alphanumerics; U.S.Cities and U.S.States lists
    NovWorld,     // World Cities and Countries lists, Telephone Numbers, People lists
    Intermediate, // Letters, Numbers, Alphanumerics; U.S.Cities, U.S.States
    IntWorld,     // Intermediate: World Cities, Countries; Telephone Numbers; People
    Advanced,     // Letters, Numbers, Alphanumerics, Telephone; U.S.Cities, U.S.States
    AdvWorld,     // Advanced: World Cities, Countries, People
};

// The number of characters that completes an entry of a length category at a
// level; nothing for the list categories.
std::optional<int> lengthThreshold(Level level, Category category);

// The check that runs first after a change, by the chosen level (and, at Novice,
// the category); nothing when no level is chosen.
std::optional<Check> entryCheck(const ChoiceReader &chosen);

// The check that a check runs as its last step, whatever the category:
// IntWorld after Intermediate, AdvWorld after Advanced.
std::optional<Check> companionCheck(Check check);

// What the checks look at: the practice's test identifier, the number (1 to 20)
// of the box that changed, and its text.
struct Entry
{
    QStringView testId;
    int boxNumber = 0;
    QStringView text;
};

// Runs the checks of one change: the first check, then its companion, each
// step by step. A length step of the chosen level and category measures the
// text into entryLength; each step that finds the entry complete calls nextBox
// at that point. Reading the choices may throw; what was done before stays.
void runEntryChecks(const ChoiceReader &chosen, const Entry &entry, std::int32_t &entryLength,
                    const std::function<void()> &nextBox);

// The whole decision of one change, without moving any focus.
struct Decision
{
    int nextBoxCalls = 0;         // how many steps asked for the next box
    std::int32_t entryLength = 0; // the length measured, 0 when none
};
Decision decideEntry(const ChoiceReader &chosen, const Entry &entry);

} // namespace quenzo::autoadvance
