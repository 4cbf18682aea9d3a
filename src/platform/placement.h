#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quenzo {

// Where a window of the given outer size goes on a screen of the given size,
// all in one unit (twips for centerForm): its left and top.
QPoint centeredPosition(QSize screen, QSize window);

// Where a window goes within a screen's free area (the screen less its panels),
// in pixels: its outer rectangle, frame included, given the margins its frame
// adds to its inner area. The inner area keeps its design size where that fits
// and shrinks to the free area where it does not; the window is centred on the
// area by centeredPosition and kept wholly inside it.
QRect fitToScreenArea(QRect area, QSize design, QMargins frame);

// Where a window goes once the window manager has framed it, in pixels: its
// inner rectangle, given the screen's free area, its inner design size, and its
// frame and inner rectangles as they are on screen now. A window that has its
// design size and whose frame lies wholly on the area stays where it is; any
// other is fitted to the area by fitToScreenArea with the margins its frame
// really adds.
QRect refitToScreenArea(QRect area, QSize design, QRect frame, QRect inner);

// Places a window in the middle of the screen, a little above the centre.
void centerForm(QWidget &window);

} // namespace quenzo
