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

void CenterForm(QWidget &window)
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
