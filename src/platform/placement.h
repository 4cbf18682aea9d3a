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

// Places a window in the middle of the screen, a little above the centre.
void centerForm(QWidget &window);

} // namespace quenzo
