/*
 * Creates the review window and gives it the object name frmcheckanswer.
 */
#include "review/frmcheckanswer.h"

namespace quenzo {

frmcheckanswer::frmcheckanswer()
{
    setObjectName(QStringLiteral("frmcheckanswer"));
}

} // namespace quenzo
