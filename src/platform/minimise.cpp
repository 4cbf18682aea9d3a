#include "platform/minimise.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace quenzo {

void restoreIfMinimised(QWidget &window, const QEvent &change)
{
    if (change.type() != QEvent::WindowStateChange || !window.isMinimized())
        return;
    // Posted: restoring inside the state change would race the window manager,
    // which is still handling its own request.
    QMetaObject::invokeMethod(
        &window,
        [target = QPointer<QWidget>(&window)] {
            if (target && target->isVisible() && target->isMinimized())
                target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
        },
        Qt::QueuedConnection);
}

} // namespace quenzo
