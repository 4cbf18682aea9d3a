#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace quenzo::twips {

// Window designs are measured in twips, 1/1440 inch; the screen has a whole
// number of twips per pixel (15 at the usual 96 dots per inch).
int perPixelX();
int perPixelY();

// The screen's size in twips.
int screenWidth();
int screenHeight();

// A design length in pixels, and a design rectangle (left, top, width, height).
int toPixelsX(double twips);
int toPixelsY(double twips);
QRect toPixels(int left, int top, int width, int height);

// Places a control at a design rectangle.
void place(QWidget *control, int left, int top, int width, int height);

// Sizes a window's inner (client) area to a design size.
void sizeClientArea(QWidget *window, int width, int height);

// A window's outer size (border and title bar included) in twips.
QSize outerSize(const QWidget &window);

} // namespace quenzo::twips
