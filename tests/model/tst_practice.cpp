#include "model/practice.h"
#include "platform/controls.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"

#include <QTest>

#include <algorithm>

using namespace quenzo;

class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void setItemCountFollowsTheLevel_data()
    {
        QTest::addColumn<int>("level"); // -1: no level chosen
        QTest::addColumn<int>("count");
        QTest::newRow("Novice") << int(Level::Novice) << 10;
        QTest::newRow("Intermediate") << int(Level::Intermediate) << 15;
        QTest::newRow("Advanced") << int(Level::Advanced) << 20;
        QTest::newRow("none") << -1 << 10;
    }

    void setItemCountFollowsTheLevel()
    {
        QFETCH(int, level);
        QFETCH(int, count);
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.get();
        for (Level each : kLevels)
            menu.levelOption(each)->setValue(false);
        if (level >= 0)
            menu.levelOption(static_cast<Level>(level))->setValue(true);
        SetItemCount();
        QCOMPARE(practice().ItemCount, count);
        const std::optional<Level> chosen = level < 0 ? std::nullopt
                                                      : std::optional<Level>(Level(level));
        QCOMPARE(itemCountOf(chosen), count);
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
        ClearTestFlags();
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
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
