/*
 * Maps each practice of the menu (level, category, number) to its test identifier and back, and
 * picks the practice that a test selector's menu choices name. Each of the four selectors owns one
 * PracticeGroup, which is a level with a span of categories. selectorFor chooses the selector,
 * selectPractice applies its rule, and runSelector writes the result into the practice state.
 * PracticeGroup narrows the identifier lookup to its own level and categories, and it turns away
 * catalogue lists shorter than the level's item count.
 */
#include "model/testselection.h"

#include "model/catalogue.h"
#include "platform/conversions.h"
#include "platform/runtimeerror.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quenzo {

namespace {

// Indexed by the level's enum value, so its order must follow Level's; the code tables follow
// Category's order, and at() throws for an index outside them.
constexpr std::array<const char *, kLevelCount> kPrefixes{"", "Int", "Adv"};
constexpr std::array<const char *, kCategoryCount> kNoviceCodes{
    "nl", "nn", "alpha", "city", "state", "wdcity", "count", "tel", "man"};
// Same entries as the Novice codes apart from capitals; every level but Novice uses these.
constexpr std::array<const char *, kCategoryCount> kUpperCodes{
    "nl", "nn", "Alpha", "City", "State", "wdcity", "Count", "tel", "man"};

// The practices that each selector selects, by Selector.
constexpr std::array<PracticeGroup, 4> kSelectorGroups{{
    {Level::Novice, kNoviceFirstCategories},
    {Level::Novice, kNoviceSecondCategories},
    {Level::Intermediate, kCategories},
    {Level::Advanced, kCategories},
}};

// Indexed by the selector's enum value, NoviceFirst 0 to Advanced 3; at() throws std::out_of_range
// for any other value.
const PracticeGroup &groupOf(Selector selector)
{
    return kSelectorGroups.at(static_cast<std::size_t>(selector));
}

} // namespace

QString testIdentifier(Level level, Category category, int practiceNumber)
{
    // Intermediate with the code "City" and practice 1 gives "IntCity1", where Novice would give
    // "city1".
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
        // Built once, on the first call, with one entry per level, category and practice number;
        // later calls only search it front to back.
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

bool PracticeGroup::holds(Category category) const
{
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

std::optional<PracticeRef> PracticeGroup::practiceNamed(QStringView testId) const
{
    const std::optional<PracticeRef> named = quenzo::practiceNamed(testId);
    // An identifier of another level, or of a category outside this group's span, counts as not
    // named.
    if (!named || named->level != level || !holds(named->category))
        return std::nullopt;
    return named;
}

std::optional<std::span<const std::string_view>> PracticeGroup::itemsNamed(QStringView testId) const
{
    if (!practiceNamed(testId))
        return std::nullopt;
    // A missing catalogue entry passes through as nullopt; a present one is kept only with at
    // least itemCountOf(level) items.
    const auto items = catalogue::lookup(testId);
    if (items && static_cast<int>(items->size()) < itemCountOf(level))
        return std::nullopt;
    return items;
}

bool PracticeGroup::isChosenInMenu() const
{
    // Any_of stops at the first of the group's categories that is chosen.
    if (!isChosen(levelRef(level)))
        return false;
    return std::any_of(categories.begin(), categories.end(),
                       [](Category category) { return isChosen(categoryRef(category)); });
}

std::optional<Selection> selectPractice(Selector selector, std::optional<Level> level,
                                        std::optional<Style> style,
                                        std::optional<Category> category,
                                        const QString &practiceNumberText)
{
    const PracticeGroup &group = groupOf(selector);
    // The number is read at the first block tested, so a text that is not a
    // number fails before any block can match.
    const double number = convert::toNumber(practiceNumberText);
    // The style must be chosen but any style is accepted; styleFlag turns it into the flag to set.
    if (level != group.level || !style || !category)
        return std::nullopt;
    for (Category c : group.categories) {
        if (c != *category)
            continue;
        for (int n = 1; n <= practiceCount(group.level); ++n) {
            // Compared as a double: "2" matches practice 2, while "2.5" or a number beyond
            // practiceCount matches nothing.
            if (number == n)
                return Selection{testIdentifier(group.level, c, n),
                                 styleFlag(group.level, c, *style)};
        }
    }
    return std::nullopt;
}

Selector selectorFor(std::optional<Level> level, std::optional<Category> category)
{
    // Novice with a second-group category such as USStates goes to NoviceSecond; Novice with
    // Letters, or a choice lacking level or category, falls through to NoviceFirst.
    if (level == Level::Advanced && category)
        return Selector::Advanced;
    if (level == Level::Intermediate && category)
        return Selector::Intermediate;
    if (level == Level::Novice && category && groupOf(Selector::NoviceSecond).holds(*category))
        return Selector::NoviceSecond;
    return Selector::NoviceFirst;
}

void runSelector(Selector selector)
{
    endSilentlyOnError([selector] {
        // Reading the menu inside the wrapper lets an unbound reference or a bad number text end
        // the run as well.
        const std::optional<Selection> selection = selectPractice(
            selector, chosenLevel(), chosenStyle(), chosenCategory(), menuText(MenuPracticeNo));
        if (selection) {
            PracticeState &state = practice();
            // The flag is set before TestID; with no selection neither is touched.
            state.flag(selection->flag) = kTrue;
            state.TestID = selection->testId;
        }
    });
}

bool isPracticeOfLevel(const QString &practiceNumberText, std::optional<Level> level)
{
    double number = 0;
    try {
        // A text that does not convert names no practice, rather than raising an error.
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
