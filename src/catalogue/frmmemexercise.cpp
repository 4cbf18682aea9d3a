/*
 * Gives the FrmMemExercise window its object name when it is constructed.
 */
#include "catalogue/frmmemexercise.h"

namespace quenzo {

FrmMemExercise::FrmMemExercise()
{
    setObjectName(QStringLiteral("FrmMemExercise"));
}

} // namespace quenzo
