#include "model/testselection.h"

#include "platform/conversions.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quenzo {

namespace {

constexpr std::array<const char *, kLevelCount> kPrefixes{"", "Int", "Adv"};
constexpr std::array<const char *, kCategoryCount> kNoviceCodes{
    "nl", "nn", "alpha", "city", "state", "wdcity", "count", "tel", "man"};
constexpr std::array<const char *, kCategoryCount> kUpperCodes{
    "nl", "nn", "Alpha", "City", "State", "wdcity", "Count", "tel", "man"};

// The level and the categories whose practices a selector selects.
struct SelectorScope
{
    Level level;
    std::span<const Category> categories;
};

// By Selector.
constexpr std::array<SelectorScope, 4> kSelectorScopes{{
    {Level::Novice, kNoviceFirstCategories},
    {Level::Novice, kNoviceSecondCategories},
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

std::optional<PracticeRef> practiceNamed(QStringView testId)
{
    // Every identifier names one practice only: the level's prefix, the
    // category's code and the single-digit number never run into another's.
    static const std::vector<std::pair<QString, PracticeRef>> kNamed = [] {
        std::vector<std::pair<QString, PracticeRef>> named;
        for (Level level : kLevels) {
            for (Category category : kCategories) {
                for (int n = 1; n <= practiceCount(level); ++n)
                    named.emplace_back(testIdentifier(level, category, n),
                                       PracticeRef{level, category, n});
            }
        }
        return named;
    }();
    const auto found = std::find_if(kNamed.begin(), kNamed.end(),
                                    [testId](const auto &entry) { return entry.first == testId; });
    if (found == kNamed.end())
        return std::nullopt;
    return found->second;
}

bool holdsCategory(std::span<const Category> group, Category category)
{
    return std::find(group.begin(), group.end(), category) != group.end();
}

std::optional<PracticeRef> practiceNamedIn(QStringView testId, Level level,
                                           std::span<const Category> group)
{
    const std::optional<PracticeRef> named = practiceNamed(testId);
    if (!named || named->level != level || !holdsCategory(group, named->category))
        return std::nullopt;
    return named;
}

std::optional<Selection> selectPractice(Selector selector, std::optional<Level> level,
                                        std::optional<Style> style,
                                        std::optional<Category> category,
                                        const QString &practiceNumberText)
{
    const SelectorScope &scope = kSelectorScopes.at(static_cast<std::size_t>(selector));
    // The number is read at the first block tested, so a text that is not a
    // number fails before any block can match.
    const double number = convert::toNumber(practiceNumberText);
    if (level != scope.level || !style || !category)
        return std::nullopt;
    for (Category c : scope.categories) {
        if (c != *category)
            continue;
        for (int n = 1; n <= practiceCount(scope.level); ++n) {
            if (number == n)
                return Selection{testIdentifier(scope.level, c, n),
                                 styleFlag(scope.level, c, *style)};
        }
    }
    return std::nullopt;
}

Selector selectorFor(std::optional<Level> level, std::optional<Category> category)
{
    if (level == Level::Advanced && category)
        return Selector::Advanced;
    if (level == Level::Intermediate && category)
        return Selector::Intermediate;
    if (level == Level::Novice && category && holdsCategory(kNoviceSecondCategories, *category))
        return Selector::NoviceSecond;
    return Selector::NoviceFirst;
}

void runSelector(Selector selector)
{
    endSilentlyOnError([selector] {
        const std::optional<Selection> selection = selectPractice(
            selector, chosenLevel(), chosenStyle(), chosenCategory(), menuText(MenuPracticeNo));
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
    const int last = practiceCount(level);
    for (int n = 1; n <= last; ++n) {
        if (number == n)
            return true;
    }
    return false;
}

} // namespace quenzo
