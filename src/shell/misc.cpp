/*
 * Shared helpers of the windows. They place a window on screen, size and clear the practice state,
 * and wire the menu's controls into MenuReferences. centeredPosition does the twip arithmetic that
 * CenterForm converts to pixels. TimedTimer and WelcomeCheck reach controls of other windows
 * through their form handles.
 */
#include "shell/misc.h"

#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "shell/frmmemwel.h"
#include "shell/frmmenu.h"
#include "shell/practice.h"
#include "timed/frmtimed.h"

#include <QComboBox>
#include <QLineEdit>

namespace quenzo {

QPoint centeredPosition(QSize screen, QSize window)
{
    using convert::roundHalfEven;
    using convert::wholeDivide;
    const auto whole = [](double value) { return static_cast<std::int32_t>(roundHalfEven(value)); };
    // Only the screen height is scaled by 0.95, which lifts the window: a screen 9000 high and a
    // window 3000 high give 8550 / 2 - 1500 = 2775 instead of 3000. Each size is rounded half to
    // even before the whole division.
    const std::int32_t top = wholeDivide(whole(screen.height() * 0.95), 2)
                             - wholeDivide(whole(window.height()), 2);
    const std::int32_t left = wholeDivide(whole(screen.width()), 2)
                              - wholeDivide(whole(window.width()), 2);
    return {left, top};
}

void CenterForm(QWidget &window)
{
    endSilentlyOnError([&] {
        // The throw leaves the steps to endSilentlyOnError, so such a window is not moved.
        if (window.isMinimized() || window.isMaximized() || window.isFullScreen())
            throw RuntimeError("a minimised or maximised window cannot be moved");
        const QPoint place = centeredPosition({twips::screenWidth(), twips::screenHeight()},
                                              twips::outerSize(window));
        window.move(twips::toPixelsX(place.x()), twips::toPixelsY(place.y()));
    });
}

void SetItemCount()
{
    PracticeState &state = practice();
    // Intermediate is tested before Advanced, and no level chosen counts as 10, the same as
    // Novice.
    if (isChosen(MenuIntermediate))
        state.ItemCount = 15;
    else if (isChosen(MenuAdvanced))
        state.ItemCount = 20;
    else
        state.ItemCount = 10;
}

void UnloadAllForms()
{
    Forms::unloadAll();
}

void ClearTestFlags()
{
    PracticeState &state = practice();
    state.styleFlags.fill(kFalse);
    state.correct.fill(0);
}

void BindMenu()
{
    endSilentlyOnError([] {
        frmMenu &menu = form<frmMenu>.get();
        MenuReferences &refs = menuRefs();
        // All binds run inside endSilentlyOnError, so a throw from any bind leaves the later slots
        // unbound.
        refs.bind(MenuName, menu.Text1);
        refs.bind(MenuAge, menu.Combo1);
        refs.bind(MenuNovice, menu.OptNov);
        refs.bind(MenuAlphanumeric, menu.OptAlph);
        refs.bind(MenuIntermediate, menu.OptInt);
        refs.bind(MenuAdvanced, menu.OptAdv);
        refs.bind(MenuAllAtOnce, menu.OptAll);
        refs.bind(MenuUSCities, menu.OptCit);
        refs.bind(MenuOneItem, menu.OptOne);
        refs.bind(MenuTwoItems, menu.opttwo);
        refs.bind(MenuLetters, menu.OptLet);
        refs.bind(MenuNumbers, menu.OptNum);
        refs.bind(MenuUSStates, menu.OptState);
        refs.bind(MenuWorldCities, menu.OptWorld);
        refs.bind(MenuCountries, menu.OptCount);
        refs.bind(MenuTelephone, menu.OptTel);
        refs.bind(MenuPeople, menu.OptMan);
        refs.bind(MenuPracticeNo, menu.Combo2);
        // TimedTimer reaches the timed window's timer; binding it loads that
        // window, hidden, when it is not loaded.
        TimedTimer();
        refs.bind(MenuOneSeconds, menu.Combo3);
        refs.bind(MenuTwoSeconds, menu.Combo4);
        refs.bind(MenuPracticeNo2, menu.Combo2);
    });
}

Timer &TimedTimer()
{
    return *form<frmtimed>->Timer1;
}

CheckBox &WelcomeCheck()
{
    return *form<frmmemwel>->chkstart;
}

} // namespace quenzo
