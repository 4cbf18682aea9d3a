/*
 * Starts a detached process, refusing an empty program name before QProcess sees it.
 */
#include "platform/programstart.h"

#include <QProcess>

namespace quenzo {

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace quenzo
