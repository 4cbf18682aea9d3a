/*
 * Sets up the about window, so far only with its object name.
 */
#include "shell/frmaboutqz2.h"

namespace quenzo {

frmAboutQZ2::frmAboutQZ2()
{
    setObjectName(QStringLiteral("frmAboutQZ2"));
}

} // namespace quenzo
