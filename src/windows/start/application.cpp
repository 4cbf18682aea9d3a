#include "windows/start/application.h"

#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/programinfo.h"
#include "windows/start/frmmemsplash.h"

#include <QApplication>
#include <QTimer>

namespace quenzo {

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationVersion(versionText());
    QApplication::setDesktopFileName(QStringLiteral("quenzo"));
    QApplication::setQuitOnLastWindowClosed(false);

    form<frmmemSplash>.show();
    // The start-up window has neither title bar nor task bar entry, so it shows
    // no icon: the program's icon is read once that window is up.
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(programWindowIcon()); });
    return QApplication::exec();
}

} // namespace quenzo
