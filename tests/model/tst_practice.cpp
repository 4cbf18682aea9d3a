#include "metatypes.h"
#include "model/practice.h"
#include "platform/controls.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace quenzo;

namespace {

// Two controls of a menu as the references see them through their readers:
// the value each has now, or nothing once it is gone.
struct MenuControls
{
    std::optional<QString> name = QStringLiteral("Ann");
    std::optional<bool> advanced = false;
};

// Binds the references to the name and to the Advanced option.
std::shared_ptr<MenuControls> bindControls()
{
    auto controls = std::make_shared<MenuControls>();
    menuRefs().bindText(MenuName, [controls] { return controls->name; });
    menuRefs().bindOption(MenuAdvanced, [controls] { return controls->advanced; });
    return controls;
}

} // namespace

class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void setItemCountFollowsTheLevel_data()
    {
        QTest::addColumn<std::optional<Level>>("level"); // empty: no level chosen
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("practices");
        QTest::newRow("Novice") << std::optional(Level::Novice) << 10 << 5;
        QTest::newRow("Intermediate") << std::optional(Level::Intermediate) << 15 << 3;
        QTest::newRow("Advanced") << std::optional(Level::Advanced) << 20 << 3;
        QTest::newRow("none") << std::optional<Level>() << 10 << 3;
    }

    void setItemCountFollowsTheLevel()
    {
        QFETCH(std::optional<Level>, level);
        QFETCH(int, count);
        QFETCH(int, practices);
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.load();
        for (Level each : kLevels)
            menu.levelOption(each)->setValue(false);
        if (level)
            menu.levelOption(*level)->setValue(true);
        setItemCount();
        QCOMPARE(practice().ItemCount, count);
        QCOMPARE(itemCountOf(level), count);
        QCOMPARE(practiceCount(level), practices);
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
        state.clock.minUnits = 3;
        clearTestFlags();
        QCOMPARE(state.TestID, QStringLiteral("Intnl2"));
        QCOMPARE(state.ItemCount, 15);
        QCOMPARE(state.clock.minUnits, 3);
        QVERIFY(std::all_of(state.styleFlags.begin(), state.styleFlags.end(),
                            [](auto f) { return f == kFalse; }));
        QVERIFY(
            std::all_of(state.correct.begin(), state.correct.end(), [](auto c) { return c == 0; }));
    }

    void styleFlagNames()
    {
        QCOMPARE(styleFlagName(NovLetAll), QStringLiteral("NovLetAll"));
        QCOMPARE(styleFlagName(IntTelOne), QStringLiteral("IntTelOne"));
        QCOMPARE(styleFlagName(AdvManTwo), QStringLiteral("AdvManTwo"));
        QCOMPARE(styleFlag(Level::Intermediate, Category::WorldCities, Style::Two), IntWorldTwo);
        QCOMPARE(styleFlag(Level::Advanced, Category::Alphanumeric, Style::All), AdvAlphAll);
    }

    void unboundReferenceIsARuntimeError()
    {
        test::TestEnvironment env;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, isChosen(MenuNovice));
    }

    // While the menu is loaded a reference reads its control's value now; after
    // the menu has unloaded, the value the control had then.
    void referencesReadNowThenTheKeptValue()
    {
        test::TestEnvironment env;
        const std::shared_ptr<MenuControls> controls = bindControls();
        QCOMPARE(menuText(MenuName), QStringLiteral("Ann"));
        QVERIFY(!isChosen(MenuAdvanced));
        controls->name = QStringLiteral("Bo");
        controls->advanced = true;
        QCOMPARE(menuText(MenuName), QStringLiteral("Bo"));
        QVERIFY(isChosen(MenuAdvanced));
        QCOMPARE(menuText(MenuAdvanced), QStringLiteral("True"));

        menuRefs().keepValues();
        controls->name = QStringLiteral("Cy");
        controls->advanced = false;
        QCOMPARE(menuText(MenuName), QStringLiteral("Bo"));
        QVERIFY(isChosen(MenuAdvanced));
        controls->name.reset(); // the menu's controls are gone
        controls->advanced.reset();
        QCOMPARE(menuText(MenuName), QStringLiteral("Bo"));
        QVERIFY(isChosen(MenuAdvanced));

        // The next menu binds its own controls, read as they are now.
        const std::shared_ptr<MenuControls> next = bindControls();
        QCOMPARE(menuText(MenuName), QStringLiteral("Ann"));
        QVERIFY(!isChosen(MenuAdvanced));
    }

    // A control that is gone before its value was kept, and a box read as an
    // option, are run-time errors.
    void goneControlOrBoxAsOptionIsARuntimeError()
    {
        test::TestEnvironment env;
        const std::shared_ptr<MenuControls> controls = bindControls();
        QVERIFY_THROWS_EXCEPTION(RuntimeError, isChosen(MenuName));
        controls->name.reset();
        controls->advanced.reset();
        QVERIFY_THROWS_EXCEPTION(RuntimeError, menuText(MenuName));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, isChosen(MenuAdvanced));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, menuText(MenuAdvanced));
        menuRefs().keepValues(); // nothing to keep
        QVERIFY_THROWS_EXCEPTION(RuntimeError, menuText(MenuName));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, isChosen(MenuAdvanced));
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
