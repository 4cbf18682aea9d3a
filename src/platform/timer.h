#pragma once

#include <QObject>
#include <QTimer>

namespace quenzo {

// A window's timer: an interval in milliseconds, 0 meaning no ticks, and an
// enabled state. It ticks on the user-interface thread whenever it is enabled
// with an interval, also while its window is hidden. Giving it an interval or
// enabling it starts the count of the interval afresh.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr, int interval = 0, bool enabled = true);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whether ticks are due: enabled with an interval other than 0.
    bool isTicking() const { return m_timer.isActive(); }

signals:
    void timeout();

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace quenzo
