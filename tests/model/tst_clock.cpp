// The recall clock: its tick, its text and its number.
#include "model/clock.h"
#include "platform/runtimeerror.h"

#include <QTest>

using namespace quenzo;

namespace {

// Digits go in order: minute tens, minute units, second tens, second units. The casts check no
// range, so rows can hold 40 or -1, and each list must have four entries.
RecallClock clockAt(const QList<int> &digits)
{
    return {static_cast<std::int16_t>(digits.at(0)), static_cast<std::int16_t>(digits.at(1)),
            static_cast<std::int16_t>(digits.at(2)), static_cast<std::int16_t>(digits.at(3))};
}

} // namespace

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the starting digits, the text after one tick and tick's result. For example,
    // {0,9,5,9} carries from second units to second tens and then into both minute digits, giving
    // 10:00.
    void tick_data()
    {
        QTest::addColumn<QList<int>>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("moved");
        QTest::newRow("start") << QList<int>{0, 0, 0, 0} << "00:01" << true;
        QTest::newRow("second") << QList<int>{0, 3, 2, 6} << "03:27" << true;
        QTest::newRow("tens of seconds") << QList<int>{0, 0, 0, 9} << "00:10" << true;
        QTest::newRow("tens of seconds at minute 9") << QList<int>{0, 9, 1, 9} << "09:20" << true;
        QTest::newRow("minute") << QList<int>{0, 0, 5, 9} << "01:00" << true;
        QTest::newRow("ten minutes") << QList<int>{0, 9, 5, 9} << "10:00" << true;
        QTest::newRow("an hour") << QList<int>{5, 9, 5, 9} << "60:00" << true;
        // At exactly 60:00 tick reports no move and the text stays the same.
        QTest::newRow("holds at an hour") << QList<int>{6, 0, 0, 0} << "60:00" << false;
        // Digits set beyond the hour run on: only 60:00 itself holds.
        QTest::newRow("beyond the hour") << QList<int>{6, 0, 0, 1} << "60:02" << true;
        // Beyond the hour the carries still apply: 60:59 becomes 61:00.
        QTest::newRow("beyond the hour, minute") << QList<int>{6, 0, 5, 9} << "61:00" << true;
        QTest::newRow("seventy minutes") << QList<int>{6, 9, 5, 9} << "70:00" << true;
        // Minute tens simply grows past 9 without carrying, and the text prints it in full.
        QTest::newRow("hundred minutes") << QList<int>{9, 9, 5, 9} << "100:00" << true;
        // A seconds tens digit beyond 5 never carries.
        QTest::newRow("no carry from 69 seconds") << QList<int>{0, 0, 6, 9} << "00:610" << true;
    }
    void tick()
    {
        QFETCH(QList<int>, from);
        QFETCH(QString, to);
        QFETCH(bool, moved);
        RecallClock clock = clockAt(from);
        // tick is called once, before text is read.
        QCOMPARE(clock.tick(), moved);
        QCOMPARE(clock.text(), to);
    }

    void textAndNumber_data()
    {
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // -1: a run-time error
        QTest::newRow("00:01") << QList<int>{0, 0, 0, 1} << "00:01" << 1;
        QTest::newRow("00:40") << QList<int>{0, 0, 4, 0} << "00:40" << 40;
        // number reads the four digits as one decimal: 0,2,0,5 gives 205.
        QTest::newRow("02:05") << QList<int>{0, 2, 0, 5} << "02:05" << 205;
        QTest::newRow("09:59") << QList<int>{0, 9, 5, 9} << "09:59" << 959;
        QTest::newRow("10:00") << QList<int>{1, 0, 0, 0} << "10:00" << 1000;
        QTest::newRow("60:00") << QList<int>{6, 0, 0, 0} << "60:00" << 6000;
        // 40 × 1000 is 40000, which is above the 16-bit maximum of 32767, so number throws while
        // text still shows the digits as they are.
        QTest::newRow("beyond 16 bits") << QList<int>{40, 0, 0, 0} << "400:00" << -1;
        QTest::newRow("a digit below 0") << QList<int>{0, 0, 0, -1} << "00:0-1" << -1;
    }
    void textAndNumber()
    {
        QFETCH(QList<int>, digits);
        QFETCH(QString, text);
        QFETCH(int, number);
        const RecallClock clock = clockAt(digits);
        QCOMPARE(clock.text(), text);
        if (number < 0)
            QVERIFY_THROWS_EXCEPTION(RuntimeError, clock.number());
        else
            QCOMPARE(clock.number(), number);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
