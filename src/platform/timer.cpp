#include "platform/timer.h"

namespace quenzo {

Timer::Timer(QObject *parent, int interval, bool enabled)
    : QObject(parent)
    , m_interval(qMax(0, interval))
    , m_enabled(enabled)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    restart();
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void Timer::restart()
{
    // A QTimer with interval 0 fires on every pass of the event loop; here 0
    // means that the timer does not tick at all.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace quenzo
