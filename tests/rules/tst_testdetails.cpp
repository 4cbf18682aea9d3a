// The texts of the test details.
#include "rules/testdetails.h"

#include <QTest>

using namespace quenzo;

// Data-driven test: each row of scoreAndPercent_data gives a score and an item count, and
// scoreAndPercent checks the score text and the percent text for that pair.
class TestTestDetails : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void scoreAndPercent_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<QString>("scoreRow");
        QTest::addColumn<QString>("percentRow");
        // A score of zero gives 0% for every item count in the table, while the score text still
        // shows the count.
        QTest::newRow("none of 10") << 0 << 10 << "0/10" << "0%";
        QTest::newRow("none of 15") << 0 << 15 << "0/15" << "0%";
        QTest::newRow("none of 20") << 0 << 20 << "0/20" << "0%";
        QTest::newRow("7 of 10") << 7 << 10 << "7/10" << "70%";
        QTest::newRow("10 of 10") << 10 << 10 << "10/10" << "100%";
        // 1 of 15 is 6.67 percent and is written 7%, so the percent is rounded to the nearest
        // whole number rather than cut off; 10 of 15 (66.67) likewise gives 67%.
        QTest::newRow("1 of 15") << 1 << 15 << "1/15" << "7%";
        QTest::newRow("5 of 15") << 5 << 15 << "5/15" << "33%";
        QTest::newRow("10 of 15") << 10 << 15 << "10/15" << "67%";
        QTest::newRow("14 of 15") << 14 << 15 << "14/15" << "93%";
        QTest::newRow("1 of 20") << 1 << 20 << "1/20" << "5%";
        QTest::newRow("20 of 20") << 20 << 20 << "20/20" << "100%";
    }
    // clang-format on

    void scoreAndPercent()
    {
        QFETCH(int, score);
        QFETCH(int, itemCount);
        QFETCH(QString, scoreRow);
        QFETCH(QString, percentRow);
        // Both texts come from the same score and count, so one row checks them together.
        QCOMPARE(testdetails::scoreText(score, itemCount), scoreRow);
        QCOMPARE(testdetails::percentText(score, itemCount), percentRow);
    }
};

QTEST_MAIN(TestTestDetails)
#include "tst_testdetails.moc"
