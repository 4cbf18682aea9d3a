#pragma once

class QEvent;
class QWidget;

namespace quenzo {

// The program's windows ask for no minimise button and most have no task-bar
// entry, yet some window managers add the button anyway; a window minimised
// there would leave nothing on screen to bring it back by. A window passes its
// change events here: on a change of state to minimised, the window is
// restored once the window manager has finished minimising it.
void restoreIfMinimised(QWidget &window, const QEvent &change);

} // namespace quenzo
