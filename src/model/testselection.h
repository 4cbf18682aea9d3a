#pragma once

#include "model/practice.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quenzo {

// The test identifier of a practice: the level's prefix ("", "Int", "Adv"), the
// category's code at that level and the practice number, as in "nl1",
// "IntAlpha2", "Advman3".
QString testIdentifier(Level level, Category category, int practiceNumber);

// One practice of the menu: its level, category and practice number.
struct PracticeRef
{
    Level level;
    Category category;
    int number;

    bool operator==(const PracticeRef &) const = default;
};

// The practice that a test identifier names, compared exactly (case and blanks
// count): "nl1" is Novice Letters 1, "NL1" and " nl1" name nothing.
std::optional<PracticeRef> practiceNamed(QStringView testId);

// Groups of categories that several rules and windows share, each in the menu's
// order.
// Letters, Numbers and Alphanumeric Characters: items of a few characters.
inline constexpr std::array<Category, 3> kCharacterCategories{Category::Letters, Category::Numbers,
                                                              Category::Alphanumeric};
// Every category after those, U.S.Cities to People.
inline constexpr std::array<Category, 6> kListCategories{Category::USCities,    Category::USStates,
                                                         Category::WorldCities, Category::Countries,
                                                         Category::Telephone,   Category::People};
// World Cities, Countries, Telephone Numbers and People.
inline constexpr std::array<Category, 4> kWorldCategories{
    Category::WorldCities, Category::Countries, Category::Telephone, Category::People};
// The Novice categories of the first and of the second test selector.
inline constexpr std::array<Category, 4> kNoviceFirstCategories{
    Category::Letters, Category::Numbers, Category::Alphanumeric, Category::USCities};
inline constexpr std::array<Category, 5> kNoviceSecondCategories{
    Category::USStates, Category::WorldCities, Category::Countries, Category::Telephone,
    Category::People};

// The practices of one level in a set of its categories. The windows and rules
// that run one procedure per such group (a display, a check, a list of correct
// answers, a test selector) keep a table of them and ask each group whether the
// practice under way is one of its own.
struct PracticeGroup
{
    Level level;
    std::span<const Category> categories;

    // Whether the category is one of the group's.
    bool holds(Category category) const;

    // The practice that a test identifier names, when it is one of the group's:
    // its level and one of its categories. The identifier is compared exactly
    // (case and blanks count); nothing otherwise.
    std::optional<PracticeRef> practiceNamed(QStringView testId) const;

    // The items of the practice that a test identifier names, when it is one of
    // the group's; nothing otherwise. A list shorter than the level's item count
    // (which the catalogue never holds) counts as none, so positions 1 ..
    // itemCountOf(level) always have an item.
    std::optional<std::span<const std::string_view>> itemsNamed(QStringView testId) const;

    // Whether the menu's level is the group's and its category one of the
    // group's, read through the menu references: the level first, then the
    // group's categories in its order until one is chosen. An unbound reference
    // is a run-time error.
    bool isChosenInMenu() const;
};

// The four test selectors of the menu, in their order.
enum class Selector : std::uint8_t { NoviceFirst, NoviceSecond, Intermediate, Advanced };

// What a selection sets: the practice's identifier and its style flag.
struct Selection
{
    QString testId;
    StyleFlag flag;
};

// The selector's rule over the menu's choices: the first of its blocks (category
// by category, styles All, One, Two, practice numbers ascending) whose level,
// style, practice number and category are all chosen. The practice-number text
// is read as a whole-text number; one that is not a number is a run-time error.
std::optional<Selection> selectPractice(Selector selector, std::optional<Level> level,
                                        std::optional<Style> style,
                                        std::optional<Category> category,
                                        const QString &practiceNumberText);

// Which selector handles a choice of level and category.
Selector selectorFor(std::optional<Level> level, std::optional<Category> category);

// Runs a selector over the menu's choices, read through the menu references; a
// match sets its style flag and TestID. Any error ends it with nothing set.
void runSelector(Selector selector);

// Whether a practice-number text names a practice of the chosen level.
bool isPracticeOfLevel(const QString &practiceNumberText, std::optional<Level> level);

} // namespace quenzo
