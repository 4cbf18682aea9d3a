/*
 * Tells whether a test identifier belongs to an answer family and, if it does, gives the
 * catalogue's items for it. Membership is found by building every identifier of the family's level
 * and categories for practices 1 to practiceCount, and comparing each one with the given
 * identifier.
 */
#include "review/answerfamilies.h"

#include "catalogue/catalogue.h"
#include "shell/testselection.h"

namespace quenzo {

bool familyServes(const AnswerFamily &family, QStringView testId)
{
    for (Category category : family.categories) {
        for (int n = 1; n <= practiceCount(family.level); ++n) {
            if (testId == testIdentifier(family.level, category, n))
                return true;
        }
    }
    return false;
}

std::optional<std::span<const std::string_view>> familyItems(const AnswerFamily &family,
                                                             QStringView testId)
{
    if (!familyServes(family, testId))
        return std::nullopt;
    const auto items = catalogue::lookup(testId);
    // A list with fewer items than the family's positions yields nothing, as does an identifier
    // with no list, so every position has an item.
    if (items && static_cast<int>(items->size()) < family.positions)
        return std::nullopt;
    return items;
}

} // namespace quenzo
