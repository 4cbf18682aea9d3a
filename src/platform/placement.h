#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace quenzo {

// Where a window of the given outer size goes on a screen of the given size,
// all in twips: its left and top.
QPoint centeredPosition(QSize screen, QSize window);

// Places a window in the middle of the screen, a little above the centre.
void CenterForm(QWidget &window);

} // namespace quenzo
