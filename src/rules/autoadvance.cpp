/*
 * Decides, for the text just typed into an answer box, how often to move on to the next box. The
 * chosen menu options pick an entry check; Intermediate and Advanced are then followed by their
 * world companion. Each check runs a fixed list of steps in order. A length step fires when its
 * level and one of its categories are chosen and the text's length equals the threshold. A list
 * step fires when the box holds its position's item of the practice that the test identifier
 * names. Every step that fires calls nextBox, so one entry can call it more than once.
 */
#include "rules/autoadvance.h"

#include "model/catalogue.h"
#include "model/testselection.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace quenzo::autoadvance {

namespace {

using enum Category;

// Characters per item of the length categories, by level.
constexpr std::array<Category, 4> kLengthCategories{Letters, Numbers, Alphanumeric, Telephone};
// Rows follow Level's numeric value and columns follow kLengthCategories. For example, Advanced
// Alphanumeric needs 4 characters, and Telephone needs 12 at every level.
constexpr std::array<std::array<int, 4>, kLevelCount> kThresholds{{
    {1, 1, 2, 12}, // Novice
    {2, 2, 3, 12}, // Intermediate
    {3, 3, 4, 12}, // Advanced
}};

// One step of a check: a length step of one level for one or more categories
// (Letters and Numbers share theirs), or the list tests of the practices of one
// level in one or more categories.
struct Step
{
    enum class Kind : std::uint8_t { Length, List };
    Kind kind;
    Level level;
    // There is room for three categories; only the first categoryCount are used, and the rest stay
    // value-initialised.
    std::array<Category, 3> categories;
    std::uint8_t categoryCount;

    // Gives only the used categories: a step made with two categories yields a span of two.
    constexpr std::span<const Category> chosenFrom() const
    {
        return {categories.data(), categoryCount};
    }
    // The practices whose lists a list step tests.
    constexpr PracticeGroup listed() const { return {level, chosenFrom()}; }
};

constexpr Step makeStep(Step::Kind kind, Level level, std::initializer_list<Category> categories)
{
    // The count comes from the list given, so chosenFrom covers exactly those categories.
    Step step{kind, level, {}, static_cast<std::uint8_t>(categories.size())};
    std::copy(categories.begin(), categories.end(), step.categories.begin());
    return step;
}
constexpr Step lengthStep(Level level, std::initializer_list<Category> categories)
{
    return makeStep(Step::Kind::Length, level, categories);
}
constexpr Step listStep(Level level, std::initializer_list<Category> categories)
{
    return makeStep(Step::Kind::List, level, categories);
}

constexpr Level kNov = Level::Novice;
constexpr Level kInt = Level::Intermediate;
constexpr Level kAdv = Level::Advanced;

// The steps of each check, in the order in which they run.
constexpr Step kNoviceSteps[] = {
    lengthStep(kNov, {Letters, Numbers}),
    lengthStep(kNov, {Alphanumeric}),
    listStep(kNov, {USCities, USStates}),
};
constexpr Step kNovWorldSteps[] = {
    listStep(kNov, {WorldCities, Countries}),
    lengthStep(kNov, {Telephone}),
    listStep(kNov, {People}),
};
constexpr Step kIntermediateSteps[] = {
    lengthStep(kInt, {Letters, Numbers}),
    lengthStep(kInt, {Alphanumeric}),
    listStep(kInt, {USCities, USStates}),
};
constexpr Step kIntWorldSteps[] = {
    listStep(kInt, {WorldCities, Countries}),
    lengthStep(kInt, {Telephone}),
    listStep(kInt, {People}),
};
constexpr Step kAdvancedSteps[] = {
    lengthStep(kAdv, {Letters, Numbers}),
    lengthStep(kAdv, {Alphanumeric}),
    lengthStep(kAdv, {Telephone}),
    listStep(kAdv, {USCities, USStates}),
};
constexpr Step kAdvWorldSteps[] = {
    listStep(kAdv, {WorldCities, Countries, People}),
};

// In the shown code, the world checks are reached from a Novice entry with a world category or as
// companions. The final return covers values outside the enum and gives no steps.
std::span<const Step> stepsOf(Check check)
{
    switch (check) {
    case Check::Novice:
        return kNoviceSteps;
    case Check::NovWorld:
        return kNovWorldSteps;
    case Check::Intermediate:
        return kIntermediateSteps;
    case Check::IntWorld:
        return kIntWorldSteps;
    case Check::Advanced:
        return kAdvancedSteps;
    case Check::AdvWorld:
        return kAdvWorldSteps;
    }
    return {};
}

void runLengthStep(const Step &step, const ChoiceReader &chosen, const Entry &entry,
                   std::int32_t &entryLength, const std::function<void()> &nextBox)
{
    // Every option of the condition is read: the level, then each category.
    const bool levelChosen = chosen(levelRef(step.level));
    // The call stands before || so every category is still read after one is found chosen;
    // short-circuiting would skip those reads.
    bool categoryChosen = false;
    for (Category category : step.chosenFrom())
        categoryChosen = chosen(categoryRef(category)) || categoryChosen;
    if (!levelChosen || !categoryChosen)
        return;
    // entryLength is set whenever the condition holds, even when the length falls short of the
    // threshold.
    entryLength = static_cast<std::int32_t>(entry.text.size());
    // The threshold comes from the first category, which is Letters for the shared step; Numbers
    // has the same thresholds at each level. Exact equality fires only at that length, so a longer
    // text does not advance.
    if (entryLength == *lengthThreshold(step.level, step.categories.front()))
        nextBox();
}

// The list tests go by the test identifier alone, whatever level and category
// the menu shows: the box must hold the item of its own position.
void runListStep(const Step &step, const Entry &entry, const std::function<void()> &nextBox)
{
    // Nothing happens when the identifier names no practice of this step's level and categories.
    const auto items = step.listed().itemsNamed(entry.testId);
    if (!items)
        return;
    // Box numbers count from 1, so box 3 is compared with item [2]. A box past the list's end
    // never advances, and neither does box 0 or a negative box, which converts to a huge size.
    const auto position = static_cast<std::size_t>(entry.boxNumber);
    if (position >= 1 && position <= items->size()
        && catalogue::equalsItem(entry.text, (*items)[position - 1]))
        nextBox();
}

} // namespace

std::optional<int> lengthThreshold(Level level, Category category)
{
    // Only the four length categories have thresholds; any other category gives nothing.
    const auto column = std::find(kLengthCategories.begin(), kLengthCategories.end(), category);
    if (column == kLengthCategories.end())
        return std::nullopt;
    return kThresholds.at(static_cast<std::size_t>(level))
        .at(static_cast<std::size_t>(column - kLengthCategories.begin()));
}

// Novice, Intermediate and Advanced are tried in that order, so the first chosen one wins.
std::optional<Check> entryCheck(const ChoiceReader &chosen)
{
    if (chosen(MenuNovice)) {
        bool world = false;
        // Every world category is read, as in runLengthStep, and any chosen one selects NovWorld
        // in place of Novice.
        for (Category category : kWorldCategories)
            world = chosen(categoryRef(category)) || world;
        return world ? Check::NovWorld : Check::Novice;
    }
    if (chosen(MenuIntermediate))
        return Check::Intermediate;
    if (chosen(MenuAdvanced))
        return Check::Advanced;
    return std::nullopt;
}

// Novice checks have no companion: NovWorld replaces Novice rather than following it.
std::optional<Check> companionCheck(Check check)
{
    switch (check) {
    case Check::Intermediate:
        return Check::IntWorld;
    case Check::Advanced:
        return Check::AdvWorld;
    default:
        return std::nullopt;
    }
}

void runEntryChecks(const ChoiceReader &chosen, const Entry &entry, std::int32_t &entryLength,
                    const std::function<void()> &nextBox)
{
    // Runs the entry check, then its companion, and stops when companionCheck gives none. For
    // example, Advanced runs its four steps and then AdvWorld's one.
    for (std::optional<Check> check = entryCheck(chosen); check; check = companionCheck(*check)) {
        for (const Step &step : stepsOf(*check)) {
            if (step.kind == Step::Kind::Length)
                runLengthStep(step, chosen, entry, entryLength, nextBox);
            else
                runListStep(step, entry, nextBox);
        }
    }
}

Decision decideEntry(const ChoiceReader &chosen, const Entry &entry)
{
    Decision decision;
    // Each nextBox call is counted rather than acted on, and entryLength keeps the length from the
    // last length step whose condition held.
    runEntryChecks(chosen, entry, decision.entryLength, [&decision] { ++decision.nextBoxCalls; });
    return decision;
}

} // namespace quenzo::autoadvance
