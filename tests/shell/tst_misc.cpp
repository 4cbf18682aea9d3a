/*
 * Tests shell helpers: the placing of a window on the screen, the item count each level gives, the
 * clearing of test flags, style flag names, and how the menu, the timed window and the menu
 * references are loaded, read and unloaded. Each test that touches windows or practice state first
 * builds a test::TestEnvironment, which starts it with no window loaded, a fresh practice and menu
 * references, collected messages and recorded program ends. Windows are reached through form<T>:
 * get and show load the window, loaded gives it without loading, and unload removes it.
 */
#include "platform/controls.h"
#include "platform/timer.h"
#include "shell/frmmemwel.h"
#include "shell/frmmenu.h"
#include "shell/misc.h"
#include "shell/practice.h"
#include "testenv.h"
#include "timed/frmtimed.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace quenzo;

class TestMisc : public QObject
{
    Q_OBJECT

private slots:
    void centeredPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("place");
        // Each expected point is half the screen width minus half the window width, and half of
        // 95% of the screen height minus half the window height. Here (12000 - 7740) / 2 = 2130,
        // and 9000 * 0.95 = 8550, with (8550 - 5490) / 2 = 1530.
        QTest::newRow("menu on 800x600")
            << QSize(12000, 9000) << QSize(7740, 5490) << QPoint(2130, 1530);
        // 9990 * 0.95 = 9490.5 rounds to the even 9490, halved 4745.
        QTest::newRow("half rounds to even")
            << QSize(12000, 9990) << QSize(1000, 1000) << QPoint(5500, 4245);
        // A window taller than the usable height is not clamped: 8550 / 2 - 10000 / 2 gives -725.
        QTest::newRow("window taller than the screen")
            << QSize(12000, 9000) << QSize(2000, 10000) << QPoint(5000, -725);
        // Each half drops its own fraction: 12001 halves to 6000 and 7741 to 3870, giving 2130;
        // 5491 halves to 2745, and 4275 - 2745 = 1530.
        QTest::newRow("odd sizes drop the fraction")
            << QSize(12001, 9000) << QSize(7741, 5491) << QPoint(2130, 1530);
    }

    void centeredPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, place);
        QCOMPARE(quenzo::centeredPosition(screen, window), place);
    }

    void setItemCountFollowsTheLevel_data()
    {
        QTest::addColumn<int>("level"); // -1: no level chosen
        QTest::addColumn<int>("count");
        QTest::newRow("Novice") << int(Level::Novice) << 10;
        QTest::newRow("Intermediate") << int(Level::Intermediate) << 15;
        QTest::newRow("Advanced") << int(Level::Advanced) << 20;
        // With no level option chosen, the count is 10, the same as for Novice.
        QTest::newRow("none") << -1 << 10;
    }

    void setItemCountFollowsTheLevel()
    {
        QFETCH(int, level);
        QFETCH(int, count);
        test::TestEnvironment env;
        frmMenu &menu = form<frmMenu>.get();
        const std::array<OptionButton *, 3> levels{menu.OptNov, menu.OptInt, menu.OptAdv};
        // All three options are cleared first, so that only the row's level, or none, is set when
        // SetItemCount reads them.
        for (OptionButton *option : levels)
            option->setValue(false);
        // The level is used as an index into the three options, so Novice, Intermediate and
        // Advanced are taken as 0, 1 and 2; levels.at throws on any other value.
        if (level >= 0)
            levels.at(level)->setValue(true);
        SetItemCount();
        QCOMPARE(practice().ItemCount, count);
    }

    void clearTestFlagsKeepsThePractice()
    {
        test::TestEnvironment env;
        PracticeState &state = practice();
        state.TestID = QStringLiteral("Intnl2");
        state.ItemCount = 15;
        state.flag(NovLetAll) = kTrue;
        state.flag(AdvManTwo) = kTrue;
        state.Correct(1) = 1;
        state.Correct(20) = 1;
        state.MinUnits = 3;
        // The practice's identity and size (test ID, item count, minimum units) must survive,
        // while every style flag and every correct mark is reset.
        ClearTestFlags();
        QCOMPARE(state.TestID, QStringLiteral("Intnl2"));
        QCOMPARE(state.ItemCount, 15);
        QCOMPARE(state.MinUnits, 3);
        QVERIFY(std::all_of(state.styleFlags.begin(), state.styleFlags.end(),
                            [](auto f) { return f == kFalse; }));
        QVERIFY(std::all_of(state.correct.begin(), state.correct.end(),
                            [](auto c) { return c == 0; }));
    }

    void styleFlagNames()
    {
        QCOMPARE(styleFlagName(NovLetAll), QStringLiteral("NovLetAll"));
        QCOMPARE(styleFlagName(IntTelOne), QStringLiteral("IntTelOne"));
        QCOMPARE(styleFlagName(AdvManTwo), QStringLiteral("AdvManTwo"));
        // styleFlag builds the flag from a level, a category and a style, and must give the same
        // flag as the named constant.
        QCOMPARE(styleFlag(Level::Intermediate, Category::WorldCities, Style::Two), IntWorldTwo);
        QCOMPARE(styleFlag(Level::Advanced, Category::Alphanumeric, Style::All), AdvAlphAll);
    }

    void bindMenuLoadsTheTimedWindowHidden()
    {
        test::TestEnvironment env;
        practice().ItemCount = 20;
        // Loading the menu also loads the timed window, hidden, and resets ItemCount from the 20
        // set above to 10.
        form<frmMenu>.get();
        QVERIFY(form<frmtimed>.isLoaded());
        QVERIFY(!form<frmtimed>->isVisible());
        QCOMPARE(practice().ItemCount, 10);
        // TimedTimer gives the timed window's own Timer1, and its interval starts at 0.
        QCOMPARE(&TimedTimer(), form<frmtimed>->Timer1);
        QCOMPARE(TimedTimer().interval(), 0);
    }

    void menuReferencesKeepTheValuesOfAClosedMenu()
    {
        test::TestEnvironment env;
        frmMenu &menu = form<frmMenu>.get();
        menu.Text1->setText(QStringLiteral("Ann"));
        menu.OptAdv->setValue(true);
        QVERIFY(isChosen(MenuAdvanced));
        // After the unload and processEvents the menu's controls are destroyed, yet the references
        // still give the name and level chosen before, so they keep the closed menu's values.
        form<frmMenu>.unload();
        test::TestEnvironment::processEvents(); // the menu's controls are gone now
        QCOMPARE(menuText(MenuName), QStringLiteral("Ann"));
        QVERIFY(isChosen(MenuAdvanced));
        QVERIFY(!isChosen(MenuNovice));
        QCOMPARE(chosenLevel(), Level::Advanced);
    }

    void unboundReferenceIsARuntimeError()
    {
        test::TestEnvironment env;
        // In a fresh environment no menu has been loaded, so the references are unbound and
        // reading one throws RuntimeError.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, isChosen(MenuNovice));
    }

    void timedTimerReachesTheWindowLoadedNow()
    {
        test::TestEnvironment env;
        form<frmMenu>.get(); // binds the references the timed window's load reads
        const QPointer<frmtimed> first = form<frmtimed>.loaded();
        QCOMPARE(&TimedTimer(), first->Timer1);
        form<frmtimed>.unload();
        // With the timed window unloaded, TimedTimer loads it again and returns the timer of that
        // new window, not of the first one.
        Timer &second = TimedTimer();
        QVERIFY(form<frmtimed>.isLoaded());
        QVERIFY(form<frmtimed>.loaded() != first.data());
        QCOMPARE(&second, form<frmtimed>->Timer1);
    }

    void unloadAllFormsUnloadsEveryWindowAndEnds()
    {
        test::TestEnvironment env;
        WelcomeCheck();          // welcome window, hidden
        form<frmMenu>.show();    // menu, which loads the timed window hidden
        // Three windows are loaded: the welcome window, the menu and the timed window.
        QCOMPARE(Forms::loaded().size(), 3);
        UnloadAllForms();
        QVERIFY(Forms::loaded().isEmpty());
        // The program end is counted once by the environment instead of quitting the test program.
        QCOMPARE(env.programEnds(), 1);
        // The menu's unload saved the choices on the way.
        QCOMPARE(test::storedSetting(QStringLiteral("New")), QStringLiteral("True"));
    }

    void unloadAllFormsDoesNotReloadTheTimedWindow()
    {
        test::TestEnvironment env;
        frmMenu &menu = form<frmMenu>.show();
        menu.OptOne->setValue(true);
        menu.Combo3->setEditText(QStringLiteral("4"));
        // The timed window goes first; the menu's unload then sets the interval,
        // which must not load the timed window again.
        UnloadAllForms();
        // Even though the menu's unload sets the interval from the chosen option and the "4" in
        // Combo3, the timed window stays unloaded.
        QVERIFY(!form<frmtimed>.isLoaded());
        QVERIFY(Forms::loaded().isEmpty());
        QCOMPARE(env.programEnds(), 1);
    }
};

QTEST_MAIN(TestMisc)
#include "tst_misc.moc"
