/*
 * Builds the recall window's twenty answer boxes, named Text1 to Text20 and held at index k-1, and
 * an enabled one-second timer that the window owns.
 */
#include "recall/frmmemtest.h"

#include "platform/timer.h"

#include <QLineEdit>

namespace quenzo {

frmmemtest::frmmemtest()
{
    setObjectName(QStringLiteral("frmmemtest"));
    for (int k = 1; k <= 20; ++k) {
        m_text.at(k - 1) = new QLineEdit(this);
        m_text.at(k - 1)->setObjectName(QStringLiteral("Text%1").arg(k));
    }
    Timer1 = new Timer(this, 1000);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

} // namespace quenzo
