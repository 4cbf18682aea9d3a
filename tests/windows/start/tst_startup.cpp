/*
 * Checks the program's start and its welcome window: how the start-up window looks and times
 * itself, which pictures load from the data folder, and the hand-over at the tick to the menu or
 * the welcome window as the stored "MyOption" value decides. It also checks how the welcome box
 * stores its state at once and how the welcome window's links look and behave. Each test first
 * builds a test::TestEnvironment, then reaches windows through form<T>, whose show, isLoaded and
 * loaded calls tell which windows are loaded and visible. Nothing waits for the start-up timer:
 * tests call closeTick themselves to stand for its tick. Program ends are counted by the
 * environment and read after pending events have been processed.
 */
#include "platform/controls.h"
#include "platform/datapaths.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/start/startupwindow.h"
#include "windows/start/welcomewindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace quenzo;

namespace {

// The links' normal text colour.
const QColor kBlue(0, 0, 255);
// Serves two checks: the start-up window's background, and the colour of a link under the pointer.
const QColor kGreen(0, 255, 0);

// The link colour the tests compare is the palette's WindowText role, not any style sheet colour.
QColor textColor(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The pointer moving to a point of a control (its middle by default), delivered
// as the windowing system delivers it: to whatever lies under the pointer.
void movePointerOver(QWidget *control, QPoint point = {-1, -1})
{
    // A negative x picks the middle, which is what the default {-1, -1} does. For a control 100 by
    // 20 pixels, rect().center() is (49, 9).
    if (point.x() < 0)
        point = control->rect().center();
    QWidget *window = control->window();
    // The move goes to the top-level window at the mapped point, so Qt hands it to whichever child
    // lies there. That may not be the control itself if something covers that point.
    QTest::mouseMove(window, control->mapTo(window, point));
}

// Starts the program as far as the start-up window's tick.
StartupWindow &startUp()
{
    // Only shows the window. Tests that need the hand-over call closeTick on the returned
    // reference.
    StartupWindow &splash = form<StartupWindow>.show();
    return splash;
}

} // namespace

// Each private slot is one test. A slot named with _data fills the table of rows for the slot of
// the same name, which reads its columns with QFETCH.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // The close timer must already be ticking with a 2000 ms interval just after the show, and the
    // picture must be opaque at its design size.
    void startupWindowDesign()
    {
        test::TestEnvironment env;
        StartupWindow &splash = startUp();
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash.windowType(), Qt::SplashScreen);
        QCOMPARE(splash.palette().color(QPalette::Window), kGreen);
        QCOMPARE(splash.closeTimer->interval(), 2000);
        QVERIFY(splash.closeTimer->isTicking());
        QCOMPARE(splash.splashPicture->pixmap().size(), QSize(347, 123));
        QVERIFY(!splash.splashPicture->pixmap().hasAlphaChannel());
    }

    // The pictures the program reads from its data folder.
    void startupWindowDrawsItsDialogBorder()
    {
        // Window managers give a window without a title bar no border: the
        // window draws its own round a client area of the design's size.
        test::TestEnvironment env;
        StartupWindow &splash = startUp();
        const QImage image = splash.grab().toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        int border = 0;
        // Walks down the diagonal from the top-left corner until it reaches the green client area.
        // For example, if (0,0) and (1,1) are border-coloured and (2,2) is green, border ends as
        // 2. The height/2 bound stops the walk in a window with no green at all.
        while (border < image.height() / 2 && image.pixelColor(border, border) != kGreen)
            ++border;
        QVERIFY(border >= 2);
        // Each ring of the border, at the middle of all four edges, must be non-green. This proves
        // the border is as wide on every side as it is at the corner.
        for (int i = 0; i < border; ++i) {
            for (const QPoint &edge :
                 {QPoint(image.width() / 2, i), QPoint(i, image.height() / 2),
                  QPoint(image.width() / 2, bottom - i), QPoint(right - i, image.height() / 2)})
                QVERIFY(image.pixelColor(edge) != kGreen);
        }
        // The first pixel inside the bottom-right corner is green, so the right and bottom borders
        // are no wider than the measured width.
        QCOMPARE(image.pixelColor(right - border, bottom - border), kGreen);
        // Taking the border off both sides must leave the design's client size, which is given in
        // twips and converted by twips::toPixels.
        QCOMPARE(splash.size() - QSize(2 * border, 2 * border),
                 twips::toPixels(0, 0, 6030, 2460).size());
        // The picture's position, measured from the client area's corner rather than the window's,
        // must match the design offset in twips.
        QCOMPARE(splash.splashPicture->pos() - QPoint(border, border),
                 twips::toPixels(360, 240, 0, 0).topLeft());
    }

    // Each row gives a file relative to the data folder and the pixel size it must load at.
    void programPicturesLoad_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("icon") << "images/quenzo.png" << QSize(64, 64);
        QTest::newRow("correct sign") << "Tordel/Images/correct sign.bmp" << QSize(20, 20);
        QTest::newRow("wrong sign") << "Tordel/Images/wrong sign.bmp" << QSize(20, 20);
    }

    void programPicturesLoad()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        test::TestEnvironment env;
        // The path must also equal one of the three datapaths accessors, so the table and the
        // accessors agree on file names.
        const QString path = datapaths::dataFolder() + u'/' + file;
        QVERIFY(path == datapaths::programIcon() || path == datapaths::correctSignPicture()
                || path == datapaths::wrongSignPicture());
        // A missing or unreadable file gives a null QImage, whose size fails this comparison.
        QCOMPARE(QImage(path).size(), size);
    }

    void loadingTheStartupWindowLoadsTheWelcomeWindowHidden()
    {
        test::TestEnvironment env;
        startUp();
        // The two loaded forms are the start-up window and the welcome window, which its load
        // brought in hidden.
        QCOMPARE(Forms::loaded().size(), 2);
        QVERIFY(form<WelcomeWindow>.isLoaded());
        QVERIFY(!form<WelcomeWindow>.loaded()->isVisible());
        QVERIFY(test::isShown<StartupWindow>());
    }

    // The stored choice decides, at the start-up window's tick, whether the menu
    // or the welcome window follows, and how the welcome box is restored.
    // clang-format off
    void startupChoice_data()
    {
        // A null string, unlike an empty one, makes the test skip storing the key entirely.
        QTest::addColumn<QString>("stored");      // a null string: nothing stored
        QTest::addColumn<bool>("showsMenu");
        // The value the welcome window's dontShowAgainCheck must show, both before and after the
        // tick.
        QTest::addColumn<int>("box");
        // In every row the stored text must come out unchanged, including values the box cannot
        // show.
        QTest::addColumn<QString>("storedAfter");

        // With nothing stored, the welcome window follows and the key stays absent.
        QTest::newRow("nothing stored") << QString() << false << 0 << QString();
        QTest::newRow("0") << "0" << false << 0 << "0";
        QTest::newRow("1") << "1" << true << 1 << "1";
        QTest::newRow("2 dims the box") << "2" << true << 2 << "2";
        // Any value other than "0" or the false spellings shows the menu. With "True" the box
        // cannot show it and stays 0.
        QTest::newRow("True") << "True" << true << 0 << "True";
        QTest::newRow("false") << "false" << false << 0 << "false";
        // Text that is neither a number nor a truth counts as false: the welcome window follows.
        QTest::newRow("neither number nor truth") << "yes" << false << 0 << "yes";
        // The box stores back the value it shows, which the file holds already.
        QTest::newRow("blank before 1") << " 1" << true << 1 << " 1";
        // "7" shows the menu, but the box has no state 7, so it shows 0 while the file keeps "7".
        QTest::newRow("number the box lacks") << "7" << true << 0 << "7";
    }
    // clang-format on

    void startupChoice()
    {
        QFETCH(QString, stored);
        QFETCH(bool, showsMenu);
        QFETCH(int, box);
        QFETCH(QString, storedAfter);

        test::TestEnvironment env;
        // isNull rather than isEmpty, so the "nothing stored" row writes no key at all.
        if (!stored.isNull())
            test::storeSetting(QStringLiteral("MyOption"), stored);
        StartupWindow &splash = startUp();
        QVERIFY(form<WelcomeWindow>.isLoaded());
        // The box is restored when the welcome window loads with the start-up window, before any
        // tick.
        QCOMPARE(form<WelcomeWindow>.loaded()->dontShowAgainCheck->value(), box);

        // Stands for the timer's tick without waiting its 2000 ms.
        splash.closeTick();
        QVERIFY(!form<StartupWindow>.isLoaded());
        QVERIFY(!splash.isVisible());
        QVERIFY(form<WelcomeWindow>.isLoaded());
        // The welcome window stays loaded either way. It is visible only when the menu does not
        // follow.
        QCOMPARE(form<WelcomeWindow>.loaded()->isVisible(), !showsMenu);
        QCOMPARE(form<MenuWindow>.isLoaded(), showsMenu);
        if (showsMenu)
            QVERIFY(form<MenuWindow>.loaded()->isVisible());
        QCOMPARE(form<WelcomeWindow>.loaded()->dontShowAgainCheck->value(), box);
        QCOMPARE(test::storedSetting(QStringLiteral("MyOption")), storedAfter);

        // Pending events run first, so anything the tick queued that would end the program has had
        // its chance.
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);
    }

    void welcomeBoxStoresItsStateAtOnce()
    {
        test::TestEnvironment env;
        WelcomeWindow &welcome = form<WelcomeWindow>.show();
        // A fresh environment starts with the key absent.
        QVERIFY(test::storedSetting(QStringLiteral("MyOption")).isNull());
        QTest::mouseClick(welcome.dontShowAgainCheck, Qt::LeftButton);
        // Each click toggles between 0 and 1 and writes the new value at once.
        QCOMPARE(welcome.dontShowAgainCheck->value(), 1);
        QCOMPARE(test::storedSetting(QStringLiteral("MyOption")), QStringLiteral("1"));
        QTest::mouseClick(welcome.dontShowAgainCheck, Qt::LeftButton);
        QCOMPARE(welcome.dontShowAgainCheck->value(), 0);
        QCOMPARE(test::storedSetting(QStringLiteral("MyOption")), QStringLiteral("0"));

        // Clearing the box from elsewhere (the review window's Welcome screen
        // command) stores the choice too.
        QTest::mouseClick(welcome.dontShowAgainCheck, Qt::LeftButton);
        // The click before has ticked the box to 1, so setting 0 here is a real change. It is
        // stored just as a click would store it.
        welcomeCheck().setValue(0);
        QCOMPARE(test::storedSetting(QStringLiteral("MyOption")), QStringLiteral("0"));
    }

    // Ticking, clearing and ticking the box again, while the settings file cannot
    // be written, is told once: clearing it only comes back to what the file
    // holds, which writes nothing, and the user has been told already.
    void welcomeBoxThatCannotBeStoredIsToldOnce_data()
    {
        // False makes a folder at the settings file's path, so the file can be neither read nor
        // written.
        QTest::addColumn<bool>("readOnlyFile"); // else a folder in the file's place
        QTest::newRow("folder in the file's place") << false;
        QTest::newRow("read-only file") << true;
    }

    void welcomeBoxThatCannotBeStoredIsToldOnce()
    {
        QFETCH(bool, readOnlyFile);
        test::TestEnvironment env;
        if (readOnlyFile) {
            // The value is stored before the file is made read-only, so the file exists and holds
            // "0".
            test::storeSetting(QStringLiteral("MyOption"), QStringLiteral("0"));
            QVERIFY(QFile::setPermissions(env.settingsFile(), QFile::ReadOwner));
        } else {
            // mkpath makes a directory named exactly as the settings file.
            QVERIFY(QDir().mkpath(env.settingsFile()));
        }
        WelcomeWindow &welcome = form<WelcomeWindow>.show();
        // Three clicks give 1, 0, 1, and after each one exactly one message has been shown. The
        // first click's failure is told; the later ones add nothing.
        for (const int value : {1, 0, 1}) {
            QTest::mouseClick(welcome.dontShowAgainCheck, Qt::LeftButton);
            QCOMPARE(welcome.dontShowAgainCheck->value(), value);
            QCOMPARE(env.messages().size(), 1);
        }
        QCOMPARE(env.messages().first().title, QStringLiteral("Choices Not Saved."));
        QVERIFY(env.messages().first().text.contains(env.settingsFile()));
        QVERIFY(welcome.isVisible());
        if (readOnlyFile) {
            // The read-only file still holds the "0" written before the clicks.
            QCOMPARE(test::storedSetting(QStringLiteral("MyOption")), QStringLiteral("0"));
            // Gives the owner write access back after the checks.
            QFile::setPermissions(env.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    void welcomeWindowDesign()
    {
        test::TestEnvironment env;
        WelcomeWindow &welcome = form<WelcomeWindow>.show();
        QCOMPARE(welcome.windowTitle(), QStringLiteral("Welcome to Quenzo"));
        QCOMPARE(welcome.welcomePicture->pixmap().size(), QSize(333, 195));
        QCOMPARE(welcome.windowIcon().pixmap(64, 64).size(), QSize(64, 64));
        QCOMPARE(welcome.dontShowAgainCheck->text(),
                 QStringLiteral("Do not show this screen again"));
        QCOMPARE(welcome.menuLinkLabel->text(), QStringLiteral("Menu"));
        QCOMPARE(welcome.helpLinkLabel->text(), QStringLiteral("Help"));
        QCOMPARE(welcome.exitLinkLabel->text(), QStringLiteral("Exit"));
        // Before any pointer move, all three links show the normal blue.
        for (QWidget *link : {welcome.menuLinkLabel, welcome.helpLinkLabel, welcome.exitLinkLabel})
            QCOMPARE(textColor(link), kBlue);
    }

    void linksTurnGreenUnderThePointer()
    {
        test::TestEnvironment env;
        WelcomeWindow &welcome = form<WelcomeWindow>.show();

        movePointerOver(welcome.helpLinkLabel);
        QCOMPARE(textColor(welcome.menuLinkLabel), kBlue);
        QCOMPARE(textColor(welcome.helpLinkLabel), kGreen);
        QCOMPARE(textColor(welcome.exitLinkLabel), kBlue);

        // From one link to the next.
        movePointerOver(welcome.exitLinkLabel);
        QCOMPARE(textColor(welcome.helpLinkLabel), kBlue);
        QCOMPARE(textColor(welcome.exitLinkLabel), kGreen);

        // Over the picture and the box the link stays green...
        movePointerOver(welcome.welcomePicture);
        movePointerOver(welcome.dontShowAgainCheck);
        QCOMPARE(textColor(welcome.exitLinkLabel), kGreen);

        // ...until the pointer crosses the window's own surface, the outline
        // around the links included.
        movePointerOver(welcome.linksShape, {2, 2});
        for (QWidget *link : {welcome.menuLinkLabel, welcome.helpLinkLabel, welcome.exitLinkLabel})
            QCOMPARE(textColor(link), kBlue);
    }

    void highlightLinkGoesByCaption()
    {
        test::TestEnvironment env;
        WelcomeWindow &welcome = form<WelcomeWindow>.show();

        Label stranger(QStringLiteral("Menu"));
        // The match goes by caption, not by object: a Label from outside the window captioned
        // "Menu" still highlights menuLinkLabel.
        welcome.highlightLink(stranger);
        QCOMPARE(textColor(welcome.menuLinkLabel), kGreen);

        Label other(QStringLiteral("Quit"));
        // "Quit" is no link's caption, so nothing changes and Menu stays green.
        welcome.highlightLink(other);
        QCOMPARE(textColor(welcome.menuLinkLabel), kGreen);
        QCOMPARE(textColor(welcome.helpLinkLabel), kBlue);
        QCOMPARE(textColor(welcome.exitLinkLabel), kBlue);
    }

    void menuLinkShowsTheMenu()
    {
        test::TestEnvironment env;
        WelcomeWindow &welcome = form<WelcomeWindow>.show();
        QTest::mouseClick(welcome.menuLinkLabel, Qt::LeftButton);
        // The Menu link unloads the welcome window as well as showing the menu.
        QVERIFY(!form<WelcomeWindow>.isLoaded());
        QVERIFY(form<MenuWindow>.isLoaded());
        QVERIFY(form<MenuWindow>.loaded()->isVisible());
        test::TestEnvironment::processEvents();
        // Handing over to the menu must not end the program.
        QCOMPARE(env.programEnds(), 0);
    }

    void exitLinkClosesTheWelcomeWindow_data()
    {
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<int>("programEnds");
        // With the welcome window as the only window, Exit ends the program once. With the menu
        // open too, it does not.
        QTest::newRow("only window") << false << 1;
        QTest::newRow("menu open too") << true << 0;
    }

    void exitLinkClosesTheWelcomeWindow()
    {
        QFETCH(bool, menuOpen);
        QFETCH(int, programEnds);

        test::TestEnvironment env;
        // Nothing is stored in this environment, so the tick shows the welcome window.
        startUp().closeTick();
        WelcomeWindow &welcome = *form<WelcomeWindow>.loaded();
        QVERIFY(welcome.isVisible());
        if (menuOpen)
            form<MenuWindow>.show();

        QTest::mouseClick(welcome.exitLinkLabel, Qt::LeftButton);
        QVERIFY(!form<WelcomeWindow>.isLoaded());
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), programEnds);
    }
};

// Builds the application object the widgets need, then runs every private slot of TestStartup.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
