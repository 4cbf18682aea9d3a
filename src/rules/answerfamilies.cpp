/*
 * Defines the four answer families, each with its number of positions taken from itemCountOf for
 * its level. It matches a test identifier against a family's level and categories, and then yields
 * the catalogue items of the matched practice.
 */
#include "rules/answerfamilies.h"

#include "model/catalogue.h"
#include "model/testselection.h"

namespace quenzo {

const AnswerFamily kNoviceCharacterAnswers{Level::Novice, kCharacterCategories,
                                           itemCountOf(Level::Novice)};
const AnswerFamily kNoviceListAnswers{Level::Novice, kListCategories, itemCountOf(Level::Novice)};
const AnswerFamily kIntermediateAnswers{Level::Intermediate, kCategories,
                                        itemCountOf(Level::Intermediate)};
const AnswerFamily kAdvancedAnswers{Level::Advanced, kCategories, itemCountOf(Level::Advanced)};

bool familyServes(const AnswerFamily &family, QStringView testId)
{
    // The identifier serves the family when practiceNamedIn finds a practice of the family's level
    // among its categories. Only whether one is found matters here, not which one.
    return practiceNamedIn(testId, family.level, family.categories).has_value();
}

std::optional<std::span<const std::string_view>> familyItems(const AnswerFamily &family,
                                                             QStringView testId)
{
    if (!familyServes(family, testId))
        return std::nullopt;
    const auto items = catalogue::lookup(testId);
    // A list shorter than the family's positions yields nothing, as does an identifier without a
    // list, so each position from 1 up has an item.
    if (items && static_cast<int>(items->size()) < family.positions)
        return std::nullopt;
    return items;
}

} // namespace quenzo
