/*
 * Creates the test details window and gives it the object name frmmemresults.
 */
#include "review/frmmemresults.h"

namespace quenzo {

frmmemresults::frmmemresults()
{
    setObjectName(QStringLiteral("frmmemresults"));
}

} // namespace quenzo
