#include "menuchoices.h"

#include "platform/controls.h"
#include "windows/menu/frmmenu.h"

namespace quenzo::test {

namespace {

OptionButton *option(frmMenu &menu, const char *name)
{
    auto *button = menu.findChild<OptionButton *>(QString::fromLatin1(name));
    if (button == nullptr)
        qFatal("the menu has no option button %s", name);
    return button;
}

} // namespace

OptionButton *levelOption(frmMenu &menu, Level level)
{
    return option(menu, kLevelOptionNames.at(static_cast<std::size_t>(level)));
}

OptionButton *styleOption(frmMenu &menu, Style style)
{
    return option(menu, kStyleOptionNames.at(static_cast<std::size_t>(style)));
}

OptionButton *categoryOption(frmMenu &menu, Category category)
{
    return option(menu, kCategoryOptionNames.at(static_cast<std::size_t>(category)));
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
