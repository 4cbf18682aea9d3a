#include "windows/start/startupwindow.h"

#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/datapaths.h"
#include "platform/pictures.h"
#include "platform/runtimeerror.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "windows/menu/menuwindow.h"
#include "windows/start/welcomewindow.h"
#include "windows/storedchoices.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace quenzo {

namespace {

const QColor kGreen(0, 255, 0);

// Whether the stored welcome choice says that the welcome window is not wanted.
// A text that reads neither as a number nor as True or False asks for the
// welcome window, so that the user can set the choice again.
bool welcomeNotWanted(const QString &stored)
{
    try {
        return convert::toTruth(stored);
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace

StartupWindow::StartupWindow()
{
    setObjectName(QStringLiteral("frmmemSplash"));
    // No title bar, a fixed size, and no entry in the task bar. Window managers
    // give a window without a title bar no border either: the window draws its
    // dialog border itself (below).
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setBackColor(this, kGreen);
    setFixedSize(twips::toPixels(0, 0, 6030, 2460).size());

    splashPicture = makeControl<QLabel>(this, "Image1", 360, 240, 5205, 1845);
    splashPicture->setPixmap(readPicture(datapaths::startupPicture()));
    splashPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    closeTimer = new Timer(this, 2000, true);
    closeTimer->setObjectName(QStringLiteral("Timer1"));
    connect(closeTimer, &Timer::timeout, this, &StartupWindow::closeTick);

    addDialogFrame(this);

    // The window stands in the middle of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), size());
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
}

void StartupWindow::loadEvent()
{
    // Getting at the welcome box loads the welcome window, hidden, which
    // restores the box from the stored choice.
    endSilentlyOnError([] { welcomeCheck(); });
}

void StartupWindow::closeTick()
{
    Forms::unload(this);
}

void StartupWindow::unloadEvent()
{
    // The welcome box gives the default; reaching it loads the welcome window,
    // hidden, when it is not loaded.
    const QString stored = readStoredChoice(welcomeCheck());
    if (welcomeNotWanted(stored))
        form<MenuWindow>.show();
    else
        form<WelcomeWindow>.show();
}

} // namespace quenzo
