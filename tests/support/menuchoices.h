#pragma once

// Choices made in the menu the way the tests make them.

#include "model/practice.h"

#include <QString>

namespace quenzo {
class MenuWindow;
} // namespace quenzo

namespace quenzo::test {

// Shows the menu with a name, an age and the practice number filled in, so that
// Ok's checks pass with the choices the menu has.
MenuWindow &menuReadyForOk(const QString &practiceNumber = QStringLiteral("1"));

// Chooses the level and category, or level, style and category, on a loaded menu.
void chooseOptions(MenuWindow &menu, Level level, Category category);
void chooseOptions(MenuWindow &menu, Level level, Style style, Category category);

// Chooses level and category in the menu (loaded hidden if it is not loaded), so
// that the menu references give them, and sets TestID directly, without the
// menu's Ok and its selection of the practice.
void setChoicesAndTestId(Level level, Category category, const QString &testId);

} // namespace quenzo::test
