#pragma once

class QWidget;

namespace quenzo {

// Fits a window designed for an 800 x 600 screen to the actual screen: every
// control's place, size and font, and the window itself.
void FitToScreen(QWidget &window);
// Rescales a fitted window's controls after the window was resized.
void ResizeForm(QWidget &window);
// Scales every control of the window (and the window itself on a fit).
void ScaleForm(float factorX, float factorY, QWidget &window);

} // namespace quenzo
