// What ties the windows together: the menu's references, the timed window's
// timer reached from the menu, and unloading every window at once.

#include "model/practice.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "testenv.h"
#include "windows/menu/frmmenu.h"
#include "windows/presentation/frmtimed.h"
#include "windows/start/frmmemwel.h"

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
        form<frmMenu>.get();
        QVERIFY(form<frmtimed>.isLoaded());
        QVERIFY(!form<frmtimed>->isVisible());
        QCOMPARE(practice().ItemCount, 10);
        QCOMPARE(&TimedTimer(), form<frmtimed>->showTimer);
        QCOMPARE(TimedTimer().interval(), 0);
    }

    void menuReferencesKeepTheValuesOfAClosedMenu()
    {
        test::TestEnvironment env;
        frmMenu &menu = form<frmMenu>.get();
        menu.nameBox->setText(QStringLiteral("Ann"));
        menu.advancedOption->setValue(true);
        QVERIFY(isChosen(MenuAdvanced));
        form<frmMenu>.unload();
        test::TestEnvironment::processEvents(); // the menu's controls are gone now
        QCOMPARE(menuText(MenuName), QStringLiteral("Ann"));
        QVERIFY(isChosen(MenuAdvanced));
        QVERIFY(!isChosen(MenuNovice));
        QCOMPARE(chosenLevel(), Level::Advanced);
    }

    void timedTimerReachesTheWindowLoadedNow()
    {
        test::TestEnvironment env;
        form<frmMenu>.get(); // binds the references the timed window's load reads
        const QPointer<frmtimed> first = form<frmtimed>.loaded();
        QCOMPARE(&TimedTimer(), first->showTimer);
        form<frmtimed>.unload();
        Timer &second = TimedTimer();
        QVERIFY(form<frmtimed>.isLoaded());
        QVERIFY(form<frmtimed>.loaded() != first.data());
        QCOMPARE(&second, form<frmtimed>->showTimer);
    }

    void unloadAllFormsUnloadsEveryWindowAndEnds()
    {
        test::TestEnvironment env;
        WelcomeCheck();       // welcome window, hidden
        form<frmMenu>.show(); // menu, which loads the timed window hidden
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
        frmMenu &menu = form<frmMenu>.show();
        menu.oneItemOption->setValue(true);
        menu.oneItemSecondsBox->setEditText(QStringLiteral("4"));
        // The timed window goes first; the menu's unload then sets the interval,
        // which must not load the timed window again.
        Forms::unloadAll();
        QVERIFY(!form<frmtimed>.isLoaded());
        QVERIFY(Forms::loaded().isEmpty());
        QCOMPARE(env.programEnds(), 1);
    }
};

QTEST_MAIN(TestWindowLinks)
#include "tst_windowlinks.moc"
