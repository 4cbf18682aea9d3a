/*
 * Converts window design measures in twips to and from screen pixels using the primary screen's
 * logical dots per inch, each axis on its own. Twips per pixel is 1440 divided by the dots per
 * inch, rounded and at least 1. Without a screen, or with a dots-per-inch value of 0 or less, it
 * falls back to 15. Placing and sizing widgets go through these conversions, and outer sizes come
 * back multiplied by the same factor.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace quenzo::twips {

namespace {

const QScreen *screen()
{
    return QGuiApplication::primaryScreen();
}

// At 96 dpi this is 1440/96 = 15, and at 144 dpi it is 10. Above 2880 dpi the rounded quotient
// would be 0, so qMax holds it at 1, which also keeps the divisions in toPixelsX and toPixelsY off
// zero.
int perPixel(double dotsPerInch)
{
    return dotsPerInch > 0 ? qMax(1, static_cast<int>(std::lround(1440.0 / dotsPerInch))) : 15;
}

} // namespace

int perPixelX()
{
    return screen() ? perPixel(screen()->logicalDotsPerInchX()) : 15;
}

int perPixelY()
{
    return screen() ? perPixel(screen()->logicalDotsPerInchY()) : 15;
}

int screenWidth()
{
    return screen() ? screen()->size().width() * perPixelX() : 0;
}

int screenHeight()
{
    return screen() ? screen()->size().height() * perPixelY() : 0;
}

// Rounds to the nearest pixel, with halves away from zero. At 15 twips per pixel, 100 twips is
// 6.67, which gives 7 pixels.
int toPixelsX(double twips)
{
    return static_cast<int>(std::lround(twips / perPixelX()));
}

int toPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / perPixelY()));
}

// Each of the four values is rounded by itself, so the right edge may differ by a pixel from
// rounding left plus width as one length.
QRect toPixels(int left, int top, int width, int height)
{
    return {toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height)};
}

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(toPixels(left, top, width, height));
}

void sizeClientArea(QWidget *window, int width, int height)
{
    window->resize(toPixelsX(width), toPixelsY(height));
}

// The size includes the window frame, and each pixel counts as the whole factor, so the result is
// always a multiple of twips per pixel.
QSize outerSize(const QWidget &window)
{
    const QSize pixels = window.frameGeometry().size();
    return {pixels.width() * perPixelX(), pixels.height() * perPixelY()};
}

} // namespace quenzo::twips
