/*
 * Checks rating::rate, which turns a level, an age, a score and a time number into a performance
 * phrase and a suggestion, and rating::ratingAge, which reads an age from text. The row names
 * write the time as mm:ss and the time number is those digits read as one number, so 01:20 is 120
 * and 60:00 is 6000. The rows are hand-picked examples, the age-50 boundary, and eleven rows per
 * level and age group that addEdges generates from that group's limit and band lows.
 */
#include "rules/rating.h"

#include <QTest>

using namespace quenzo;

namespace {

// The four performance phrases; the top score within the limit is Excellent, any score of the Fair
// band or above over the limit is Fair, and a score below the Fair band is Not good at any time.
const QString kExcellent = QStringLiteral("Excellent.");
const QString kVeryGood = QStringLiteral("Very good.");
const QString kFair = QStringLiteral("Fair.");
const QString kNotGood = QStringLiteral("Not good.");

// The suggestions; the one for a top score within the limit differs by level, being the
// perfect-score text only at Advanced.
const QString kAnotherLevel = QStringLiteral("Try another level.");
const QString kKeepPerfect = QStringLiteral("Keep up the perfect score.");
const QString kAllCorrect = QStringLiteral("Try to get them all correct.");
const QString kKeepPracticing = QStringLiteral("Keep on practicing.");
const QString kLowerTime = QStringLiteral("Lower your time.");
const QString kMorePractice = QStringLiteral("More practice is needed.");

void addCase(const char *name, Level level, double age, int score, int time,
             const QString &performance, const QString &suggestion)
{
    // Column order must match the addColumn calls in rate_data: level, age, score, time number,
    // performance, suggestion.
    QTest::newRow(name) << level << age << score << time << performance << suggestion;
}

// The edges of one level's bands and limits for one age: the top score, the
// Very good band, the Fair band and the score below it, each at the limit and
// one second over it.
void addEdges(const char *prefix, Level level, double age, int limit, int top, int veryGoodLow,
              int fairLow, const QString &topSuggestion)
{
    // The joined QByteArray is a temporary that lives until the end of each addCase statement,
    // which covers the call that reads the row name.
    auto name = [prefix](const char *what) { return QByteArray(prefix) + ' ' + what; };
    addCase(name("top at limit"), level, age, top, limit, kExcellent, topSuggestion);
    // Over the limit even the top score drops to Fair with the advice to lower the time.
    addCase(name("top over limit"), level, age, top, limit + 1, kFair, kLowerTime);
    addCase(name("top-1 at limit"), level, age, top - 1, limit, kVeryGood, kAllCorrect);
    addCase(name("very good low at limit"), level, age, veryGoodLow, limit, kVeryGood, kAllCorrect);
    addCase(name("very good low over limit"), level, age, veryGoodLow, limit + 1, kFair,
            kLowerTime);
    // One below the Very good low is the top of the Fair band.
    addCase(name("fair high at limit"), level, age, veryGoodLow - 1, limit, kFair, kKeepPracticing);
    addCase(name("fair low at limit"), level, age, fairLow, limit, kFair, kKeepPracticing);
    addCase(name("fair low over limit"), level, age, fairLow, limit + 1, kFair, kLowerTime);
    addCase(name("below fair at limit"), level, age, fairLow - 1, limit, kNotGood, kMorePractice);
    addCase(name("below fair over limit"), level, age, fairLow - 1, limit + 1, kNotGood,
            kMorePractice);
    // A score of 0 is Not good even in the shortest time.
    addCase(name("none at 00:01"), level, age, 0, 1, kNotGood, kMorePractice);
}

} // namespace

class TestRating : public QObject
{
    Q_OBJECT

private slots:
    void rate_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<double>("age");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("timeNum");
        QTest::addColumn<QString>("performance");
        QTest::addColumn<QString>("suggestion");

        // Worked examples.
        addCase("nov 30 10 in 00:40", Level::Novice, 30, 10, 40, kExcellent, kAnotherLevel);
        // One second over the 00:40 limit of a Novice under 50 turns a perfect 10 into Fair.
        addCase("nov 30 10 in 00:41", Level::Novice, 30, 10, 41, kFair, kLowerTime);
        addCase("nov 50 10 in 00:50", Level::Novice, 50, 10, 50, kExcellent, kAnotherLevel);
        addCase("nov 50 10 in 00:51", Level::Novice, 50, 10, 51, kFair, kLowerTime);
        // 8 is in the Novice Very good band, but 01:30 is far over the limit, so the rating is
        // Fair with the advice to lower the time.
        addCase("nov 30 8 in 01:30", Level::Novice, 30, 8, 130, kFair, kLowerTime);
        // At 60 the Novice limit is 00:50, so 00:45 is within it and 9 rates Very good.
        addCase("nov 60 9 in 00:45", Level::Novice, 60, 9, 45, kVeryGood, kAllCorrect);
        addCase("nov 20 4 in 00:10", Level::Novice, 20, 4, 10, kNotGood, kMorePractice);
        addCase("nov 80 4 in 60:00", Level::Novice, 80, 4, 6000, kNotGood, kMorePractice);
        addCase("int 50 15 in 01:20", Level::Intermediate, 50, 15, 120, kExcellent, kAnotherLevel);
        addCase("int 50 15 in 01:21", Level::Intermediate, 50, 15, 121, kFair, kLowerTime);
        addCase("int 49.5 13 in 01:10", Level::Intermediate, 49.5, 13, 110, kVeryGood, kAllCorrect);
        addCase("adv 50 20 in 03:20", Level::Advanced, 50, 20, 320, kExcellent, kKeepPerfect);
        addCase("adv 40 9 in 00:30", Level::Advanced, 40, 9, 30, kNotGood, kMorePractice);
        addCase("adv 40 9 in 10:00", Level::Advanced, 40, 9, 1000, kNotGood, kMorePractice);

        // The age groups meet at 50.
        addCase("nov 49.9 10 in 00:45", Level::Novice, 49.9, 10, 45, kFair, kLowerTime);
        addCase("nov 50 10 in 00:45", Level::Novice, 50, 10, 45, kExcellent, kAnotherLevel);
        addCase("adv 49.5 20 in 03:00", Level::Advanced, 49.5, 20, 300, kFair, kLowerTime);
        addCase("adv 50 20 in 03:00", Level::Advanced, 50, 20, 300, kExcellent, kKeepPerfect);

        // Every band and limit edge, per level and age group.
        addEdges("nov under 50", Level::Novice, 30, 40, 10, 8, 5, kAnotherLevel);
        addEdges("nov 50 and over", Level::Novice, 50, 50, 10, 8, 5, kAnotherLevel);
        addEdges("int under 50", Level::Intermediate, 49.5, 110, 15, 12, 8, kAnotherLevel);
        addEdges("int 50 and over", Level::Intermediate, 100, 120, 15, 12, 8, kAnotherLevel);
        // Age 0 falls in the under-50 group like any age below 50.
        addEdges("adv under 50", Level::Advanced, 0, 220, 20, 16, 10, kKeepPerfect);
        addEdges("adv 50 and over", Level::Advanced, 75, 320, 20, 16, 10, kKeepPerfect);
    }

    void rate()
    {
        QFETCH(Level, level);
        QFETCH(double, age);
        QFETCH(int, score);
        QFETCH(int, timeNum);
        QFETCH(QString, performance);
        QFETCH(QString, suggestion);

        // rate returns both parts together in one Rating, so each row checks the two fields
        // separately.
        const rating::Rating result = rating::rate(level, age, score, timeNum);
        QCOMPARE(result.performance, performance);
        QCOMPARE(result.suggestion, suggestion);
    }

    void ratingAge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("age");
        QTest::newRow("number") << QStringLiteral("30") << 30.0;
        QTest::newRow("fraction") << QStringLiteral("49.5") << 49.5;
        // Blanks around the number are ignored.
        QTest::newRow("blanks around") << QStringLiteral(" 50 ") << 50.0;
        // Only the leading number is read; text after it is ignored.
        QTest::newRow("words after the number") << QStringLiteral("25 years") << 25.0;
        // Text with no number reads as age 0, which rate then places in the under-50 group.
        QTest::newRow("letters only") << QStringLiteral("abc") << 0.0;
        QTest::newRow("hundred") << QStringLiteral("100") << 100.0;
    }

    void ratingAge()
    {
        QFETCH(QString, text);
        QFETCH(double, age);
        QCOMPARE(rating::ratingAge(text), age);
    }
};

QTEST_GUILESS_MAIN(TestRating)
#include "tst_rating.moc"
