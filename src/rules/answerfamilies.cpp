#include "rules/answerfamilies.h"

#include "model/catalogue.h"
#include "model/testselection.h"

#include <array>

namespace quenzo {

namespace {

constexpr std::array<Category, 3> kCharacterCategories{Category::Letters, Category::Numbers,
                                                       Category::Alphanumeric};
constexpr std::array<Category, 6> kListCategories{Category::USCities,    Category::USStates,
                                                  Category::WorldCities, Category::Countries,
                                                  Category::Telephone,   Category::People};

} // namespace

const AnswerFamily kNoviceCharacterAnswers{Level::Novice, kCharacterCategories, 10};
const AnswerFamily kNoviceListAnswers{Level::Novice, kListCategories, 10};
const AnswerFamily kIntermediateAnswers{Level::Intermediate, kCategories, 15};
const AnswerFamily kAdvancedAnswers{Level::Advanced, kCategories, 20};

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
    if (items && static_cast<int>(items->size()) < family.positions)
        return std::nullopt;
    return items;
}

} // namespace quenzo
