/*
 * Exercises the help viewer from end to end: the help file's contents, CommonDialog::showHelp and
 * showHelpFile opening it in a top-level window, where that window lands on the screen, how it
 * comes back from being minimised, which requests throw RuntimeError, and the Help link and button
 * of the welcome and menu windows. Each slot builds its own test::TestEnvironment first. The
 * viewer is then found among the application's top-level widgets by its object name.
 */
#include "platform/controls.h"
#include "platform/datapaths.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/runtimeerror.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/start/welcomewindow.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace quenzo;

namespace {

// Returns the first top-level widget named "HelpViewer", or null when there is none, so callers
// check the result before using it.
QWidget *helpViewer()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("HelpViewer"))
            return window;
    }
    return nullptr;
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void helpFileIsPlainLocalHtml()
    {
        test::TestEnvironment env;
        QFile file(datapaths::helpFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The file must carry its heading, no script tag in any letter case, and no "://"
        // anywhere, so any address with a scheme fails the check.
        QVERIFY(text.contains(QLatin1String("<h1>Quenzo Help</h1>")));
        QVERIFY(!text.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QLatin1String("://")));
    }

    void showHelpOpensTheFile()
    {
        test::TestEnvironment env;
        CommonDialog dialog;
        dialog.CancelError = true;
        dialog.HelpFile = datapaths::helpFile();
        dialog.HelpCommand = CommonDialog::kHelpForceFile;
        dialog.showHelp();
        // The expected file is the absolute form of the help path, as QFileInfo gives it, so the
        // viewer must report that exact form.
        QVERIFY(isHelpViewerVisible());
        QCOMPARE(helpViewerFile(), QFileInfo(datapaths::helpFile()).absoluteFilePath());
    }

    // The headless screen (800 x 800) has room for the viewer's design size: it
    // keeps it and lies wholly on the screen, centred across it.
    void viewerFitsTheScreen()
    {
        test::TestEnvironment env;
        CommonDialog().showHelpFile();
        const QWidget *viewer = helpViewer();
        QVERIFY(viewer);
        const QRect area = viewer->screen()->availableGeometry();
        const QRect outer = viewer->frameGeometry();
        QVERIFY2(area.contains(outer), qPrintable(QDebug::toString(outer)));
        QCOMPARE(viewer->size(), QSize(560, 620));
        // Only the horizontal centre is checked, within 8 pixels either way; the vertical place is
        // left free.
        QVERIFY(qAbs(outer.center().x() - area.center().x()) <= 8);
    }

    // The viewer is an ordinary window with a task-bar entry: it stays minimised
    // if the user minimises it, and asking for help again brings it back.
    void minimisedViewerComesBackWithHelp()
    {
        test::TestEnvironment env;
        CommonDialog().showHelpFile();
        // QPointer turns null if the viewer is deleted, so the check after the second request
        // shows that the first viewer still exists and was not destroyed.
        QPointer<QWidget> viewer = helpViewer();
        QVERIFY(viewer);
        viewer->showMinimized();
        test::TestEnvironment::processEvents();
        QVERIFY(viewer->isMinimized());
        CommonDialog().showHelpFile();
        QVERIFY(viewer);
        QVERIFY(!viewer->isMinimized());
        QVERIFY(isHelpViewerVisible());
    }

    void showHelpFailures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("command");
        QTest::newRow("missing file") << "Tordel/Help Files/none.html" << 9;
        QTest::newRow("a folder") << "Tordel/Help Files" << 9;
        // This row names a file that exists in the data folder, so the failure here comes from
        // command 3 alone.
        QTest::newRow("other command") << "Tordel/Help Files/QZHELP.html" << 3;
    }

    void showHelpFailures()
    {
        QFETCH(QString, file);
        QFETCH(int, command);
        test::TestEnvironment env;
        CommonDialog dialog;
        dialog.HelpFile = datapaths::dataFolder() + u'/' + file;
        dialog.HelpCommand = command;
        // Every row must throw RuntimeError, and the viewer must still be hidden afterwards, so a
        // failed request may not leave a window open.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, dialog.showHelp());
        QVERIFY(!isHelpViewerVisible());
    }

    // The welcome window's Help link and the menu's Help button open the help
    // file, and do nothing at all when it is missing.
    void helpCommands_data()
    {
        QTest::addColumn<bool>("fromWelcome");
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("welcome link") << true << true;
        QTest::newRow("welcome link, no file") << true << false;
        QTest::newRow("menu button") << false << true;
        QTest::newRow("menu button, no file") << false << false;
    }

    void helpCommands()
    {
        QFETCH(bool, fromWelcome);
        QFETCH(bool, fileThere);

        test::TestEnvironment env;
        // The help file is removed only after useCopyOfAssets, so the removal acts on the
        // environment's copy of the data.
        env.useCopyOfAssets();
        if (!fileThere)
            QVERIFY(QFile::remove(datapaths::helpFile()));

        Form *window = nullptr;
        if (fromWelcome) {
            WelcomeWindow &welcome = form<WelcomeWindow>.show();
            window = &welcome;
            // The welcome window's link is clicked with the mouse, while the menu's button is
            // clicked directly through its click slot.
            QTest::mouseClick(welcome.helpLinkLabel, Qt::LeftButton);
        } else {
            MenuWindow &menu = form<MenuWindow>.show();
            window = &menu;
            menu.helpButton->click();
        }
        QCOMPARE(isHelpViewerVisible(), fileThere);
        if (fileThere)
            QCOMPARE(helpViewerFile(), QFileInfo(datapaths::helpFile()).absoluteFilePath());
        QVERIFY(env.messages().isEmpty());
        // Whichever way help was asked for, the window that asked must stay loaded and visible.
        QVERIFY(window->isLoaded());
        QVERIFY(window->isVisible());
        // Pending events are run before program ends are counted, so an exit queued by the help
        // request would still be caught.
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
