/*
 * Test helpers that drive the menu window's controls as a user would: filling in the name, age and
 * practice-number boxes, and setting level, style and category options through the menu's option
 * lookups. setChoicesAndTestId pairs a menu load with a direct write to the practice's TestID.
 */
#include "menuchoices.h"

#include "platform/controls.h"
#include "windows/menu/menuwindow.h"

#include <QComboBox>
#include <QLineEdit>

namespace quenzo::test {

MenuWindow &menuReadyForOk(const QString &practiceNumber)
{
    MenuWindow &menu = form<MenuWindow>.show();
    menu.nameBox->setText(QStringLiteral("Ann"));
    menu.ageBox->setEditText(QStringLiteral("30"));
    // The practice number goes in as the combo's edit text, so any text can be given, not only one
    // of its items.
    menu.practiceNumberBox->setEditText(practiceNumber);
    return menu;
}

void chooseOptions(MenuWindow &menu, Level level, Category category)
{
    menu.levelOption(level)->setValue(true);
    menu.categoryOption(category)->setValue(true);
}

void chooseOptions(MenuWindow &menu, Level level, Style style, Category category)
{
    menu.levelOption(level)->setValue(true);
    menu.styleOption(style)->setValue(true);
    menu.categoryOption(category)->setValue(true);
}

void setChoicesAndTestId(Level level, Category category, const QString &testId)
{
    chooseOptions(form<MenuWindow>.load(), level, category);
    practice().TestID = testId;
}

} // namespace quenzo::test
