#include "shell/resolu.h"

namespace quenzo {

// Being built.
void FitToScreen(QWidget &) {}
void ResizeForm(QWidget &) {}
void ScaleForm(float, float, QWidget &) {}

} // namespace quenzo
