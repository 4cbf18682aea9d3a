#include "menuchoices.h"

#include "platform/controls.h"
#include "windows/menu/frmmenu.h"

namespace quenzo::test {

void chooseOptions(frmMenu &menu, Level level, Category category)
{
    menu.levelOption(level)->setValue(true);
    menu.categoryOption(category)->setValue(true);
}

void chooseOptions(frmMenu &menu, Level level, Style style, Category category)
{
    menu.levelOption(level)->setValue(true);
    menu.styleOption(style)->setValue(true);
    menu.categoryOption(category)->setValue(true);
}

void choosePractice(Level level, Category category, const QString &testId)
{
    chooseOptions(form<frmMenu>.get(), level, category);
    practice().TestID = testId;
}

} // namespace quenzo::test
