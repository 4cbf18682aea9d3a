#pragma once

#include "model/practice.h"

#include <QString>

#include <optional>
#include <span>

namespace quenzo {

// The test identifier of a practice: the level's prefix ("", "Int", "Adv"), the
// category's code at that level and the practice number, as in "nl1",
// "IntAlpha2", "Advman3".
QString testIdentifier(Level level, Category category, int practiceNumber);

// How many practices a level has: 5 at Novice, 3 at the other levels.
int practiceCount(Level level);

// One test selector: the level and the categories whose practices it selects.
struct Selector
{
    Level level;
    std::span<const Category> categories;
};

// The four selectors of the menu, in their order.
const Selector &selector(int number); // 1 .. 4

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
std::optional<Selection> selectPractice(const Selector &selector,
                                        std::optional<Level> level,
                                        std::optional<Style> style,
                                        std::optional<Category> category,
                                        const QString &practiceNumberText);

// Which selector handles a choice of level and category.
int selectorFor(std::optional<Level> level, std::optional<Category> category);

// Runs selector number 1 .. 4 over the menu's choices, read through the menu
// references; a match sets its style flag and TestID. Any error ends it with
// nothing set.
void runSelector(int number);

// Whether a practice-number text names a practice of the chosen level.
bool isPracticeOfLevel(const QString &practiceNumberText, std::optional<Level> level);

} // namespace quenzo
