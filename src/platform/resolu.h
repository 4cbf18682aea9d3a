#pragma once

#include <QList>

#include <cstdint>

class QWidget;

namespace quenzo {

// Fits a window designed for an 800 x 600 screen to the actual screen: every
// control's place, size and font, and the window itself.
void fitToScreen(QWidget &window);
// Rescales a fitted window's controls after the window was resized.
void resizeForm(QWidget &window);
// Scales every control of the window (and the window itself on a fit).
void scaleForm(float factorX, float factorY, QWidget &window);

namespace resolu {

// What the scaling keeps from one call to the next. Every field is 0 (false)
// when the program starts; fitToScreen sets them and each effective resizeForm
// updates the stored size. Booleans are -1 for true, 0 for false.
struct ScalingState
{
    std::int16_t DesignWidth = 0;  // design screen, pixels: 800
    std::int16_t DesignHeight = 0; // design screen, pixels: 600
    std::int16_t TwipsX = 0;       // the screen's twips per pixel, across
    std::int16_t TwipsY = 0;       // and down
    std::int16_t ScreenWidthPx = 0;
    std::int16_t ScreenHeightPx = 0;
    float RatioX = 0;            // ScreenWidthPx / DesignWidth
    float RatioY = 0;            // ScreenHeightPx / DesignHeight
    std::int16_t MoveForm = 0;   // whether scaleForm also moves and sizes the window
    std::int16_t Resized = 0;    // whether a resize was seen since the last fit
    std::int32_t LastWidth = 0;  // the window's size in twips after the last fit
    std::int32_t LastHeight = 0; // or rescale
};

// The one scaling state of the program.
ScalingState &state();

// The screen as the fit sees it: twips per pixel rounded to whole numbers, the
// screen's size in pixels, and the ratios to the 800 x 600 design screen.
struct ScreenFit
{
    std::int16_t twipsX = 0;
    std::int16_t twipsY = 0;
    std::int16_t widthPx = 0;
    std::int16_t heightPx = 0;
    float ratioX = 0;
    float ratioY = 0;
};

inline constexpr std::int16_t kDesignWidth = 800;
inline constexpr std::int16_t kDesignHeight = 600;

// The fit of a screen given in twips, with its twips per pixel. A size that does
// not fit a 16-bit whole number is a run-time error.
ScreenFit screenFit(double screenWidthTwips, double screenHeightTwips, double twipsPerPixelX,
                    double twipsPerPixelY);

// A place and size in twips.
struct TwipsRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// A control's place and size scaled by the two factors, in single precision; a
// combo box (keepHeight) keeps its height. A result too large for a float is a
// run-time error.
TwipsRect scaledRect(const TwipsRect &rect, float factorX, float factorY, bool keepHeight);

// The factor for font sizes: the mean of the two factors, in single precision.
// An overflow is a run-time error.
float fontFactor(float factorX, float factorY);

// A font size scaled by the font factor, in single precision.
float scaledFontSize(float pointSize, float fontFactor);

// The controls of a window as the scaling takes them: every widget inside the
// window, hidden ones included, in the window's own order (a container before
// the controls it holds). Left out are menus, windows of their own (pop-ups)
// and the parts a composite control is made of (a combo box's list and text
// box, a text area's scroll bars), which their control places itself.
QList<QWidget *> controlsOf(QWidget &window);

} // namespace resolu

} // namespace quenzo
