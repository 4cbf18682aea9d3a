#include "windows/start/application.h"

#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/programinfo.h"
#include "windows/start/startupwindow.h"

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

    startProgram();
    // The start-up window has neither title bar nor task bar entry, so it shows
    // no icon: the program's icon is read once that window is up.
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(programWindowIcon()); });
    return QApplication::exec();
}

void startProgram()
{
    // The start-up window can be gone before its load is over: a message box in
    // the load waits while the window's own timer closes it. The windows it
    // handed over to go on.
    endSilentlyOnError([] { form<StartupWindow>.show(); });
}

} // namespace quenzo
