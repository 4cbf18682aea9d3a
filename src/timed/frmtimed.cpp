/*
 * Sets up the timed window with a child Timer named Timer1, which TimedTimer hands out.
 */
#include "timed/frmtimed.h"

#include "platform/timer.h"

namespace quenzo {

frmtimed::frmtimed()
{
    setObjectName(QStringLiteral("frmtimed"));
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

} // namespace quenzo
