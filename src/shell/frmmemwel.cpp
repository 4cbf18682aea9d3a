/*
 * Sets up the welcome window with its one check box, which other code reaches through chkstart.
 */
#include "shell/frmmemwel.h"

#include "platform/controls.h"

namespace quenzo {

frmmemwel::frmmemwel()
{
    setObjectName(QStringLiteral("frmmemwel"));
    chkstart = makeControl<CheckBox>(this, "chkstart", 240, 3840, 2655, 255,
                                     tr("Do not show this screen again"));
}

} // namespace quenzo
