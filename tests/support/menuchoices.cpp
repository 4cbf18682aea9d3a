#include "menuchoices.h"

#include "platform/controls.h"
#include "windows/menu/frmmenu.h"

namespace quenzo::test {

OptionButton *levelOption(frmMenu &menu, Level level)
{
    return menu.levelOption(level);
}

OptionButton *styleOption(frmMenu &menu, Style style)
{
    return menu.styleOption(style);
}

OptionButton *categoryOption(frmMenu &menu, Category category)
{
    return menu.categoryOption(category);
}

void chooseOptions(frmMenu &menu, Level level, Category category)
{
    levelOption(menu, level)->setValue(true);
    categoryOption(menu, category)->setValue(true);
}

void chooseOptions(frmMenu &menu, Level level, Style style, Category category)
{
    levelOption(menu, level)->setValue(true);
    styleOption(menu, style)->setValue(true);
    categoryOption(menu, category)->setValue(true);
}

void choosePractice(Level level, Category category, const QString &testId)
{
    chooseOptions(form<frmMenu>.get(), level, category);
    practice().TestID = testId;
}

} // namespace quenzo::test
