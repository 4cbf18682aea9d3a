// The correct answers that the review window lists, and the whole road through
// it for every practice: chosen in the menu, typed back right, marked and listed.

#include "metatypes.h"
#include "reviewfixture.h"

#include <QByteArray>
#include <QTest>

#include <optional>

using namespace quenzo;
using namespace review_test;

class TestAnswers : public QObject
{
    Q_OBJECT

    // A program that the rows of one test function share, with the mark pictures
    // and the menu: each row chooses its practice afresh in that menu and opens a
    // new review window. The function's first row makes it (reviewProgram), and it
    // ends before any other test function starts.
    std::optional<test::TestEnvironment> m_reviewProgram;
    QByteArray m_reviewProgramFunction; // the test function that made it

    test::TestEnvironment &reviewProgram();

private slots:
    void init();
    void cleanupTestCase();
    void everyPracticeTypedRight_data();
    void everyPracticeTypedRight();
    void listIsTheSameWhateverWasTyped();
    void noListForAPracticeTheLevelDoesNotServe_data();
    void noListForAPracticeTheLevelDoesNotServe();
};

test::TestEnvironment &TestAnswers::reviewProgram()
{
    if (!m_reviewProgram) {
        m_reviewProgramFunction = QTest::currentTestFunction();
        writeMarkPictures(m_reviewProgram.emplace());
        // The menu stays on the screen while the review windows come and go.
        form<MenuWindow>.show();
    }
    return *m_reviewProgram;
}

void TestAnswers::init()
{
    if (m_reviewProgramFunction != QTest::currentTestFunction())
        m_reviewProgram.reset();
}

void TestAnswers::cleanupTestCase()
{
    m_reviewProgram.reset();
}

// clang-format off
void TestAnswers::everyPracticeTypedRight_data()
{
    QTest::addColumn<QString>("testId");
    for (const catalogue::Practice &p : catalogue::kPractices) {
        const QString id =
            QString::fromLatin1(p.testId.data(), static_cast<qsizetype>(p.testId.size()));
        QTest::newRow(qPrintable(id)) << id;
    }
}
// clang-format on

void TestAnswers::everyPracticeTypedRight()
{
    QFETCH(QString, testId);
    reviewProgram();
    form<ResultsWindow>.unload();
    test::TestEnvironment::processEvents();
    practice() = PracticeState{};
    const auto kind = kindOf(testId);
    QVERIFY(kind);
    const QStringList items = itemsOf(testId);
    const int n = static_cast<int>(items.size());

    setChoicesAndTestId(kind->level, kind->category, testId);
    const ResultsWindow &review = checkTest(items);

    for (int k = 1; k <= 20; ++k) {
        const bool inLevel = k <= n;
        QCOMPARE(review.correctAnswerLabel(k)->text(), inLevel ? items.at(k - 1) : QString());
        QCOMPARE(review.correctAnswerLabel(k)->isVisibleTo(&review), inLevel);
        QCOMPARE(review.answerLabel(k)->text(), inLevel ? items.at(k - 1) : QString());
    }
    QCOMPARE(marks(review), QString(n, u'R') + QString(20 - n, u'.'));
    QCOMPARE(correctFlags(), QString(n, u'1') + QString(20 - n, u'0'));
}

void TestAnswers::listIsTheSameWhateverWasTyped()
{
    test::TestEnvironment env;
    writeMarkPictures(env);
    setChoicesAndTestId(Level::Advanced, Category::People, QStringLiteral("Advman3"));
    const ResultsWindow &review = checkTest(QStringList(20, QStringLiteral("Nobody")));
    const QStringList items = itemsOf(QStringLiteral("Advman3"));
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(review.correctAnswerLabel(k)->text(), items.at(k - 1));
    QCOMPARE(marks(review), QString(20, u'W'));
}

void TestAnswers::noListForAPracticeTheLevelDoesNotServe_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("testId");

    const Level nov = Level::Novice;
    const Level inter = Level::Intermediate;
    const Level adv = Level::Advanced;

    QTest::newRow("city1 while Novice Letters") << nov << Category::Letters << "city1";
    QTest::newRow("nl1 while Novice U.S.Cities") << nov << Category::USCities << "nl1";
    QTest::newRow("Intnl1 while Novice Letters") << nov << Category::Letters << "Intnl1";
    QTest::newRow("nl1 in capitals") << nov << Category::Letters << "NL1";
    QTest::newRow("nl1 with a trailing blank") << nov << Category::Letters << "nl1 ";
    QTest::newRow("no practice yet") << nov << Category::Letters << "";
    QTest::newRow("Intnl1 in other case") << inter << Category::Letters << "intnl1";
    QTest::newRow("Advnl1 at Intermediate") << inter << Category::Letters << "Advnl1";
    QTest::newRow("Advanced practice 4") << adv << Category::Letters << "Advnl4";
    QTest::newRow("Intnl1 at Advanced") << adv << Category::Letters << "Intnl1";
}

void TestAnswers::noListForAPracticeTheLevelDoesNotServe()
{
    QFETCH(Level, level);
    QFETCH(Category, category);
    QFETCH(QString, testId);
    test::TestEnvironment env;
    writeMarkPictures(env);
    setChoicesAndTestId(level, category, testId);
    const ResultsWindow &review = checkTest();
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(review.correctAnswerLabel(k)->text(), QString());
}

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
