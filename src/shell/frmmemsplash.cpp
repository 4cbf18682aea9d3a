/*
 * Sets up the start-up window, so far only with its object name.
 */
#include "shell/frmmemsplash.h"

namespace quenzo {

frmmemSplash::frmmemSplash()
{
    setObjectName(QStringLiteral("frmmemSplash"));
}

} // namespace quenzo
