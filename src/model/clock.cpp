/*
 * Moves the recall clock's four digits on by one second and turns them into the mm:ss text or the
 * mmss number. The number is read back from the joined digit text, so it can raise a run-time
 * error.
 */
#include "model/clock.h"

#include "platform/runtimeerror.h"

#include <limits>

namespace quenzo {

bool RecallClock::tick()
{
    // The branches are tried in order. This one carries a full minute only while minUnits is below
    // 9, so 08:59 becomes 09:00.
    if (minUnits < 9 && secTens == 5 && secUnits == 9) {
        ++minUnits;
        secTens = 0;
        secUnits = 0;
    } else if (secTens < 5 && secUnits == 9) {
        ++secTens;
        secUnits = 0;
    } else if (minUnits == 9 && secTens == 5 && secUnits == 9) {
        ++minTens;
        minUnits = 0;
        secTens = 0;
        secUnits = 0;
    } else if (minTens == 6 && minUnits == 0 && secTens == 0 && secUnits == 0) {
        return false;
    } else {
        ++secUnits;
    }
    return true;
}

QString RecallClock::text() const
{
    return QString::number(minTens) + QString::number(minUnits) + u':' + QString::number(secTens)
           + QString::number(secUnits);
}

std::int16_t RecallClock::number() const
{
    // Example: 01:25 joins to "0125", which toInt reads as 125.
    const QString joined = QString::number(minTens) + QString::number(minUnits)
                           + QString::number(secTens) + QString::number(secUnits);
    bool ok = false;
    const int value = joined.toInt(&ok);
    if (!ok || value < std::numeric_limits<std::int16_t>::min()
        || value > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError("type mismatch: the clock is not a time");
    return static_cast<std::int16_t>(value);
}

} // namespace quenzo
