#include "model/testselection.h"

#include "platform/conversions.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <array>

namespace quenzo {

namespace {

constexpr std::array<const char *, kLevelCount> kPrefixes{"", "Int", "Adv"};
constexpr std::array<const char *, kCategoryCount> kNoviceCodes{
    "nl", "nn", "alpha", "city", "state", "wdcity", "count", "tel", "man"};
constexpr std::array<const char *, kCategoryCount> kUpperCodes{
    "nl", "nn", "Alpha", "City", "State", "wdcity", "Count", "tel", "man"};

constexpr std::array<Category, 4> kNoviceFirst{Category::Letters, Category::Numbers,
                                               Category::Alphanumeric, Category::USCities};
constexpr std::array<Category, 5> kNoviceSecond{Category::USStates, Category::WorldCities,
                                                Category::Countries, Category::Telephone,
                                                Category::People};

const std::array<Selector, 4> kSelectors{{
    {Level::Novice, kNoviceFirst},
    {Level::Novice, kNoviceSecond},
    {Level::Intermediate, kCategories},
    {Level::Advanced, kCategories},
}};

} // namespace

QString testIdentifier(Level level, Category category, int practiceNumber)
{
    const auto &codes = level == Level::Novice ? kNoviceCodes : kUpperCodes;
    return QString::fromLatin1(kPrefixes.at(static_cast<int>(level)))
           + QString::fromLatin1(codes.at(static_cast<int>(category)))
           + QString::number(practiceNumber);
}

int practiceCount(Level level)
{
    return level == Level::Novice ? 5 : 3;
}

const Selector &selector(int number)
{
    return kSelectors.at(number - 1);
}

std::optional<Selection> selectPractice(const Selector &selector, std::optional<Level> level,
                                        std::optional<Style> style,
                                        std::optional<Category> category,
                                        const QString &practiceNumberText)
{
    // The number is read at the first block tested, so a text that is not a
    // number fails before any block can match.
    const double number = convert::toNumber(practiceNumberText);
    if (level != selector.level || !style || !category)
        return std::nullopt;
    for (Category c : selector.categories) {
        if (c != *category)
            continue;
        for (int n = 1; n <= practiceCount(selector.level); ++n) {
            if (number == n)
                return Selection{testIdentifier(selector.level, c, n),
                                 styleFlag(selector.level, c, *style)};
        }
    }
    return std::nullopt;
}

int selectorFor(std::optional<Level> level, std::optional<Category> category)
{
    if (level == Level::Advanced && category)
        return 4;
    if (level == Level::Intermediate && category)
        return 3;
    if (level == Level::Novice && category
        && std::find(kNoviceSecond.begin(), kNoviceSecond.end(), *category) != kNoviceSecond.end())
        return 2;
    return 1;
}

void runSelector(int number)
{
    endSilentlyOnError([number] {
        const std::optional<Selection> selection =
            selectPractice(selector(number), chosenLevel(), chosenStyle(), chosenCategory(),
                           menuText(MenuPracticeNo));
        if (selection) {
            PracticeState &state = practice();
            state.flag(selection->flag) = kTrue;
            state.TestID = selection->testId;
        }
    });
}

bool isPracticeOfLevel(const QString &practiceNumberText, std::optional<Level> level)
{
    double number = 0;
    try {
        number = convert::toNumber(practiceNumberText);
    } catch (const RuntimeError &) {
        return false;
    }
    const int last = level == Level::Novice ? practiceCount(Level::Novice)
                                               : practiceCount(Level::Intermediate);
    for (int n = 1; n <= last; ++n) {
        if (number == n)
            return true;
    }
    return false;
}

} // namespace quenzo
