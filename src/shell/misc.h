#pragma once

#include <QPoint>
#include <QSize>

class QCheckBox;
class QWidget;

namespace quenzo {

class CheckBox;
class Timer;

// Where a window of the given outer size goes on a screen of the given size,
// all in twips: its left and top.
QPoint centeredPosition(QSize screen, QSize window);

// Places a window in the middle of the screen, a little above the centre.
void CenterForm(QWidget &window);

// Sets ItemCount from the level chosen in the menu: 15 Intermediate, 20
// Advanced, else 10.
void SetItemCount();

// Unloads every window, the last loaded first, and ends the program.
void UnloadAllForms();

// Clears the 81 style flags and the 20 correct flags; TestID and ItemCount stay.
void ClearTestFlags();

// Binds the references to the menu's controls and TimedTimer; loads the timed
// window hidden when it is not loaded.
void BindMenu();

// The timer of the timed window, and the welcome window's "Do not show this
// screen again" box. Each reaches the window that is loaded at that moment,
// loading it hidden when it is not.
Timer &TimedTimer();
CheckBox &WelcomeCheck();

} // namespace quenzo
