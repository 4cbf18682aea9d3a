// What ties the windows together: the menu's references, the timed window's
// timer reached from the menu, and unloading every window at once.

#include "model/practice.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/start/welcomewindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace quenzo;

class TestWindowLinks : public QObject
{
    Q_OBJECT

private slots:
    void bindMenuLoadsTheTimedWindowHidden()
    {
        test::TestEnvironment env;
        practice().ItemCount = 20;
        form<MenuWindow>.load();
        QVERIFY(form<TimedWindow>.isLoaded());
        QVERIFY(!form<TimedWindow>.loaded()->isVisible());
        QCOMPARE(practice().ItemCount, 10);
        QCOMPARE(&timedTimer(), form<TimedWindow>.loaded()->showTimer);
        QCOMPARE(timedTimer().interval(), 0);
    }

    void menuReferencesKeepTheValuesOfAClosedMenu()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.load();
        menu.nameBox->setText(QStringLiteral("Ann"));
        menu.advancedOption->setValue(true);
        QVERIFY(isChosen(MenuAdvanced));
        form<MenuWindow>.unload();
        test::TestEnvironment::processEvents(); // the menu's controls are gone now
        QCOMPARE(menuText(MenuName), QStringLiteral("Ann"));
        QVERIFY(isChosen(MenuAdvanced));
        QVERIFY(!isChosen(MenuNovice));
        QCOMPARE(chosenLevel(), Level::Advanced);
    }

    void timedTimerReachesTheWindowLoadedNow()
    {
        test::TestEnvironment env;
        form<MenuWindow>.load(); // binds the references the timed window's load reads
        const QPointer<TimedWindow> first = form<TimedWindow>.loaded();
        QCOMPARE(&timedTimer(), first->showTimer);
        form<TimedWindow>.unload();
        Timer &second = timedTimer();
        QVERIFY(form<TimedWindow>.isLoaded());
        QVERIFY(form<TimedWindow>.loaded() != first.data());
        QCOMPARE(&second, form<TimedWindow>.loaded()->showTimer);
    }

    void unloadAllFormsUnloadsEveryWindowAndEnds()
    {
        test::TestEnvironment env;
        welcomeCheck();          // welcome window, hidden
        form<MenuWindow>.show(); // menu, which loads the timed window hidden
        QCOMPARE(Forms::loaded().size(), 3);
        Forms::unloadAll();
        QVERIFY(Forms::loaded().isEmpty());
        QCOMPARE(env.programEnds(), 1);
        // The menu's unload saved the choices on the way.
        QCOMPARE(test::storedSetting(QStringLiteral("New")), QStringLiteral("True"));
    }

    void unloadAllFormsDoesNotReloadTheTimedWindow()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        menu.oneItemOption->setValue(true);
        menu.oneItemSecondsBox->setEditText(QStringLiteral("4"));
        // The timed window goes first; the menu's unload then sets the interval,
        // which must not load the timed window again.
        Forms::unloadAll();
        QVERIFY(!form<TimedWindow>.isLoaded());
        QVERIFY(Forms::loaded().isEmpty());
        QCOMPARE(env.programEnds(), 1);
    }
};

QTEST_MAIN(TestWindowLinks)
#include "tst_windowlinks.moc"
