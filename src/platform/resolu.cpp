#include "platform/resolu.h"

#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/runtimeerror.h"
#include "platform/twips.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <cmath>
#include <limits>

namespace quenzo {

namespace resolu {

namespace {

// A measure rounded to a 16-bit whole number, halves to the even neighbour.
std::int16_t whole16(double value)
{
    if (!std::isfinite(value) || value < std::numeric_limits<std::int16_t>::min() - 0.5
        || value > std::numeric_limits<std::int16_t>::max() + 0.5)
        throw RuntimeError("overflow");
    const std::int64_t rounded = convert::roundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min()
        || rounded > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError("overflow");
    return static_cast<std::int16_t>(rounded);
}

// A product in single precision; a result a float cannot hold is an overflow.
float times(float value, float factor)
{
    const float product = value * factor;
    if (!std::isfinite(product))
        throw RuntimeError("overflow");
    return product;
}

// Twips to whole pixels for placing a widget; a length no widget can have is an
// error, and the widget keeps its place.
int pixelsX(float twipsValue)
{
    const double pixels = twipsValue / static_cast<double>(twips::perPixelX());
    if (std::abs(pixels) > QWIDGETSIZE_MAX)
        throw RuntimeError("invalid property value");
    return twips::toPixelsX(twipsValue);
}

int pixelsY(float twipsValue)
{
    const double pixels = twipsValue / static_cast<double>(twips::perPixelY());
    if (std::abs(pixels) > QWIDGETSIZE_MAX)
        throw RuntimeError("invalid property value");
    return twips::toPixelsY(twipsValue);
}

// A control's place and size in twips, relative to its container.
TwipsRect twipsRectOf(const QWidget &control)
{
    const QRect pixels = control.geometry();
    const float perX = static_cast<float>(twips::perPixelX());
    const float perY = static_cast<float>(twips::perPixelY());
    return {static_cast<float>(pixels.x()) * perX, static_cast<float>(pixels.y()) * perY,
            static_cast<float>(pixels.width()) * perX, static_cast<float>(pixels.height()) * perY};
}

// The window's place (its outer corner) and its inner size, in twips: the
// measures the window's design is made in.
TwipsRect twipsRectOfWindow(const QWidget &window)
{
    const float perX = static_cast<float>(twips::perPixelX());
    const float perY = static_cast<float>(twips::perPixelY());
    return {static_cast<float>(window.x()) * perX, static_cast<float>(window.y()) * perY,
            static_cast<float>(window.width()) * perX, static_cast<float>(window.height()) * perY};
}

std::int32_t windowWidthTwips(const QWidget &window)
{
    return window.width() * twips::perPixelX();
}

std::int32_t windowHeightTwips(const QWidget &window)
{
    return window.height() * twips::perPixelY();
}

bool isMenu(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}

// A control whose children are its own parts, placed by the control itself.
bool isComposite(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget);
}

bool isControlOf(const QWidget *widget, const QWidget &window)
{
    if (widget->isWindow() || isMenu(widget))
        return false;
    for (const QWidget *holder = widget->parentWidget(); holder && holder != &window;
         holder = holder->parentWidget()) {
        if (holder->isWindow() || isMenu(holder) || isComposite(holder))
            return false;
    }
    return true;
}

// Whether a control shows text in a font given in points: a shape has no text,
// and a font sized in pixels has no point size to scale.
bool hasFontSize(const QWidget *control, float pointSize)
{
    return !qobject_cast<const Shape *>(control) && pointSize > 0;
}

// Moves and sizes a control; a combo box keeps the height its list needs.
void placeControl(QWidget &control, float factorX, float factorY)
{
    if (auto *combo = qobject_cast<QComboBox *>(&control)) {
        // Left, top and width, one after the other; the height stays.
        const TwipsRect scaled = scaledRect(twipsRectOf(*combo), factorX, factorY, true);
        combo->move(pixelsX(scaled.left), combo->y());
        combo->move(combo->x(), pixelsY(scaled.top));
        combo->resize(pixelsX(scaled.width), combo->height());
        return;
    }
    const TwipsRect scaled = scaledRect(twipsRectOf(control), factorX, factorY, false);
    control.setGeometry(pixelsX(scaled.left), pixelsY(scaled.top), pixelsX(scaled.width),
                        pixelsY(scaled.height));
}

void placeWindow(QWidget &window, float factorX, float factorY)
{
    if (window.isMinimized() || window.isMaximized() || window.isFullScreen())
        throw RuntimeError("a minimised or maximised window cannot be moved");
    const TwipsRect scaled = scaledRect(twipsRectOfWindow(window), factorX, factorY, false);
    const int left = pixelsX(scaled.left);
    const int top = pixelsY(scaled.top);
    const int width = pixelsX(scaled.width);
    const int height = pixelsY(scaled.height);
    window.move(left, top);
    window.resize(width, height);
}

} // namespace

ScalingState &state()
{
    static ScalingState scaling;
    return scaling;
}

ScreenFit screenFit(double screenWidthTwips, double screenHeightTwips, double twipsPerPixelX,
                    double twipsPerPixelY)
{
    ScreenFit fit;
    fit.twipsX = whole16(twipsPerPixelX);
    fit.twipsY = whole16(twipsPerPixelY);
    if (fit.twipsX == 0 || fit.twipsY == 0)
        throw RuntimeError("division by zero");
    fit.heightPx = whole16(screenHeightTwips / fit.twipsY);
    fit.widthPx = whole16(screenWidthTwips / fit.twipsX);
    fit.ratioX = static_cast<float>(static_cast<double>(fit.widthPx) / kDesignWidth);
    fit.ratioY = static_cast<float>(static_cast<double>(fit.heightPx) / kDesignHeight);
    return fit;
}

TwipsRect scaledRect(const TwipsRect &rect, float factorX, float factorY, bool keepHeight)
{
    return {times(rect.left, factorX), times(rect.top, factorY), times(rect.width, factorX),
            keepHeight ? rect.height : times(rect.height, factorY)};
}

float fontFactor(float factorX, float factorY)
{
    const float sum = factorX + factorY;
    if (!std::isfinite(sum))
        throw RuntimeError("overflow");
    return sum / 2.0f;
}

float scaledFontSize(float pointSize, float fontFactor)
{
    return times(pointSize, fontFactor);
}

QList<QWidget *> controlsOf(QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (isControlOf(widget, window))
            controls.append(widget);
    }
    return controls;
}

} // namespace resolu

void fitToScreen(QWidget &window)
{
    endSilentlyOnError([&] {
        resolu::ScalingState &s = resolu::state();
        s.DesignWidth = resolu::kDesignWidth;
        s.DesignHeight = resolu::kDesignHeight;
        s.MoveForm = kTrue;
        s.Resized = kFalse;

        const resolu::ScreenFit fit = resolu::screenFit(twips::screenWidth(), twips::screenHeight(),
                                                        twips::perPixelX(), twips::perPixelY());
        s.TwipsX = fit.twipsX;
        s.TwipsY = fit.twipsY;
        s.ScreenHeightPx = fit.heightPx;
        s.ScreenWidthPx = fit.widthPx;
        s.RatioX = fit.ratioX;
        s.RatioY = fit.ratioY;

        // Moving the window may report a resize at once; as Resized is false,
        // that report only marks the resize as seen.
        scaleForm(s.RatioX, s.RatioY, window);

        s.LastHeight = resolu::windowHeightTwips(window);
        s.LastWidth = resolu::windowWidthTwips(window);
    });
}

void resizeForm(QWidget &window)
{
    endSilentlyOnError([&] {
        resolu::ScalingState &s = resolu::state();
        if (s.Resized == kFalse) {
            // The first resize after a fit is the fit itself (or the window
            // being shown): nothing to follow.
            s.Resized = kTrue;
            return;
        }
        s.MoveForm = kFalse;
        // Without a fit there is no size to scale from.
        if (s.LastWidth == 0 || s.LastHeight == 0)
            throw RuntimeError("division by zero");
        const double width = resolu::windowWidthTwips(window);
        const double height = resolu::windowHeightTwips(window);
        const auto factorX = static_cast<float>(width / s.LastWidth);
        const auto factorY = static_cast<float>(height / s.LastHeight);
        scaleForm(factorX, factorY, window);
        s.LastHeight = resolu::windowHeightTwips(window);
        s.LastWidth = resolu::windowWidthTwips(window);
    });
}

void scaleForm(float factorX, float factorY, QWidget &window)
{
    endSilentlyOnError([&] {
        const float fontFactor = resolu::fontFactor(factorX, factorY);

        const QList<QWidget *> controls = resolu::controlsOf(window);
        // A control without a font of its own shows its container's font: take
        // every size before any changes, so that no control is scaled twice.
        QList<float> fontSizes;
        fontSizes.reserve(controls.size());
        for (const QWidget *control : controls)
            fontSizes.append(static_cast<float>(control->font().pointSizeF()));

        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget &control = *controls.at(i);
            resumeNextOnError([&] { resolu::placeControl(control, factorX, factorY); });
            if (!resolu::hasFontSize(&control, fontSizes.at(i)))
                continue;
            resumeNextOnError([&] {
                const float size = resolu::scaledFontSize(fontSizes.at(i), fontFactor);
                // The toolkit offers no font smaller than the smallest size.
                if (!(size > 0))
                    throw RuntimeError("invalid property value");
                QFont font = control.font();
                font.setPointSizeF(size);
                control.setFont(font);
            });
        }

        if (resolu::state().MoveForm != kFalse)
            resumeNextOnError([&] { resolu::placeWindow(window, factorX, factorY); });
    });
}

} // namespace quenzo
