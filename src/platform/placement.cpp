#include "platform/placement.h"

#include "platform/conversions.h"
#include "platform/runtimeerror.h"
#include "platform/twips.h"

#include <QWidget>

#include <cstdint>

namespace quenzo {

QPoint centeredPosition(QSize screen, QSize window)
{
    using convert::roundHalfEven;
    using convert::wholeDivide;
    const auto whole = [](double value) { return static_cast<std::int32_t>(roundHalfEven(value)); };
    const std::int32_t top = wholeDivide(whole(screen.height() * 0.95), 2)
                             - wholeDivide(whole(window.height()), 2);
    const std::int32_t left = wholeDivide(whole(screen.width()), 2)
                              - wholeDivide(whole(window.width()), 2);
    return {left, top};
}

QRect fitToScreenArea(QRect area, QSize design, QMargins frame)
{
    const QSize room = area.size().shrunkBy(frame);
    const QSize inner(qMax(1, qMin(design.width(), room.width())),
                      qMax(1, qMin(design.height(), room.height())));
    const QSize outer = inner.grownBy(frame);
    const QPoint centred = area.topLeft() + centeredPosition(area.size(), outer);
    // Centring a little above the middle puts a window as tall as the area
    // above its top; it is pushed back in (right and bottom first, so that the
    // title bar stays on screen when even one pixel of inner area is too much).
    const int left = qMax(area.left(), qMin(centred.x(), area.x() + area.width() - outer.width()));
    const int top = qMax(area.top(), qMin(centred.y(), area.y() + area.height() - outer.height()));
    return {QPoint(left, top), outer};
}

QRect refitToScreenArea(QRect area, QSize design, QRect frame, QRect inner)
{
    if (inner.size() == design && area.contains(frame))
        return inner;
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    return fitToScreenArea(area, design, margins).marginsRemoved(margins);
}

void centerForm(QWidget &window)
{
    endSilentlyOnError([&] {
        if (window.isMinimized() || window.isMaximized() || window.isFullScreen())
            throw RuntimeError("a minimised or maximised window cannot be moved");
        const QPoint place = centeredPosition({twips::screenWidth(), twips::screenHeight()},
                                              twips::outerSize(window));
        window.move(twips::toPixelsX(place.x()), twips::toPixelsY(place.y()));
    });
}

} // namespace quenzo
