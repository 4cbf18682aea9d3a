/*
 * Starts the program: sets the Qt application's name, version, desktop name and icon, shows the
 * splash window and runs the event loop.
 */
#include "shell/application.h"

#include "platform/datapaths.h"
#include "platform/form.h"
#include "shell/frmmemsplash.h"

#include <QApplication>
#include <QIcon>

namespace quenzo {

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    QApplication::setDesktopFileName(QStringLiteral("quenzo"));
    QApplication::setWindowIcon(QIcon(datapaths::programIcon()));
    // Closing the last window does not end the event loop; exec returns only when quit or exit is
    // called.
    QApplication::setQuitOnLastWindowClosed(false);

    form<frmmemSplash>.show();
    return QApplication::exec();
}

} // namespace quenzo
