// The marking of the typed answers when the review window opens: which
// positions are right, the correct flags they set, and the mark pictures, also
// when a mark picture file is missing or is no picture.

#include "metatypes.h"
#include "reviewfixture.h"

#include <QTest>

#include <cstdint>
#include <utility>

using namespace quenzo;
using namespace review_test;

namespace {

// The items of a practice with some answers changed: {position, typed text}.
QStringList typed(const QString &testId, const QList<std::pair<int, QString>> &changes = {})
{
    // Starts from the catalogue's own items, so a practice typed back unchanged is all right at
    // every position; an identifier the catalogue does not know gives an empty list.
    QStringList answers = itemsOf(testId);
    // Positions are 1-based: {2, "s"} on nl1 overwrites the second item. Every position given must
    // lie within the list's length.
    for (const auto &[position, text] : changes)
        answers[position - 1] = text;
    return answers;
}

// Twenty characters, one per position.
QString perPosition(const QString &first, QChar rest)
{
    // Pads with rest up to twenty characters: perPosition("RW", '.') gives "RW" and eighteen dots,
    // and an empty first gives twenty of rest.
    return first + QString(20 - first.size(), rest);
}

} // namespace

// Each row of marking gets its own environment and mark pictures, then chooses its practice,
// presets the correct flags and opens the review window with its answers. It then compares the
// marks and flags of all twenty positions with what the row expects.
class TestCheckAnswers : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs marking once for each row added here, fetching that row's columns by name.
    void marking_data();
    void marking();
};

// clang-format off
void TestCheckAnswers::marking_data()
{
    // The level and category are the menu choices, testId the chosen identifier, and answers what
    // boxes 1, 2, ... are handed, with no case conversion.
    QTest::addColumn<Level>("level");
    QTest::addColumn<Category>("category");
    QTest::addColumn<QString>("testId");
    QTest::addColumn<QStringList>("answers");
    // The mark picture file that is missing ("correct", "wrong", "both") or is no
    // picture ("spoiled correct"); empty when both are there.
    QTest::addColumn<QString>("badFile");
    // Twenty digits put into the correct flags before the window opens; the marks use markOf's
    // letters and the flags correctFlags' digits.
    QTest::addColumn<QString>("flagsBefore");
    QTest::addColumn<QString>("expectedMarks");
    QTest::addColumn<QString>("expectedFlags");

    const Level nov = Level::Novice;
    const Level inter = Level::Intermediate;
    const Level adv = Level::Advanced;
    // Twenty zeros, the flags most rows start from.
    const QString noFlags = perPosition({}, u'0');

    // Exact comparison, position by position.
    QTest::newRow("nl1: case, blanks and an empty answer count")
        << nov << Category::Letters << "nl1"
        << typed("nl1", {{2, "s"}, {3, " P"}, {4, "D "}, {5, ""}}) << "" << noFlags
        << perPosition("RWWWWRRRRR", u'.') << perPosition("1000011111", u'0');
    // Alphanumeric answers are compared with their case, so a small k at position 6 turns only
    // that position wrong.
    QTest::newRow("alpha1: K7 is right at position 6, k7 is not")
        << nov << Category::Alphanumeric << "alpha1" << typed("alpha1", {{6, "k7"}}) << ""
        << noFlags << perPosition("RRRRRWRRRR", u'.') << perPosition("1111101111", u'0');
    // The answers are a literal list of ten, as a Novice check reads ten positions; positions 11
    // to 20 keep no picture.
    QTest::newRow("an item typed at the next position is wrong")
        << nov << Category::Letters << "nl1"
        << QStringList{"S", "P", "D", "M", "R", "L", "Q", "T", "Y", "E"} << "" << noFlags
        << perPosition("WWWWWWWWWW", u'.') << noFlags;
    QTest::newRow("city4: New York with its blank, not without")
        << nov << Category::USCities << "city4" << typed("city4", {{1, "Newyork"}}) << ""
        << noFlags << perPosition("WRRRRRRRRR", u'.') << perPosition("0111111111", u'0');
    QTest::newRow("tel1: the hyphens and no trailing blank")
        << nov << Category::Telephone << "tel1"
        << typed("tel1", {{1, "5184631924"}, {2, "518-364-1419 "}}) << "" << noFlags
        << perPosition("WWRRRRRRRR", u'.') << perPosition("0011111111", u'0');

    // A practice that the check of the chosen category does not serve.
    QTest::newRow("city1 while Letters is chosen: nothing is right")
        << nov << Category::Letters << "city1" << typed("city1") << "" << noFlags
        << perPosition("WWWWWWWWWW", u'.') << noFlags;
    QTest::newRow("nl1 while People is chosen: nothing is right")
        << nov << Category::People << "nl1" << typed("nl1") << "" << noFlags
        << perPosition("WWWWWWWWWW", u'.') << noFlags;
    // mid(0, 10) keeps the first ten Intermediate items, as many as the Novice check reads.
    QTest::newRow("IntState1 while Novice U.S.States is chosen")
        << nov << Category::USStates << "IntState1" << typed("IntState1").mid(0, 10) << ""
        << noFlags << perPosition("WWWWWWWWWW", u'.') << noFlags;
    QTest::newRow("identifier in capitals")
        << nov << Category::Letters << "NL1" << typed("nl1") << "" << noFlags
        << perPosition("WWWWWWWWWW", u'.') << noFlags;
    QTest::newRow("no practice chosen yet")
        << nov << Category::Letters << "" << typed("nl1") << "" << noFlags
        << perPosition("WWWWWWWWWW", u'.') << noFlags;
    // An Advanced check marks all twenty positions, so no dots remain here, unlike the Novice rows
    // above.
    QTest::newRow("advanced identifier in other case")
        << adv << Category::Letters << "advnl1" << typed("Advnl1") << "" << noFlags
        << perPosition({}, u'W') << noFlags;

    // Flags are only ever set: a miss keeps what a flag held, and a level's check
    // leaves the positions beyond it alone.
    QTest::newRow("a miss keeps a flag that was set")
        << nov << Category::Letters << "nl1" << typed("nl1", {{3, "x"}}) << ""
        << perPosition("0010000000011", u'0') << perPosition("RRWRRRRRRR", u'.')
        << perPosition("1111111111011", u'0');
    // No answers at all: the fifteen positions come out wrong, while the ones preset at 16 to 20
    // survive, giving fifteen zeros then five ones.
    QTest::newRow("Intermediate leaves positions 16 to 20 as they were")
        << inter << Category::Letters << "Intnl1" << QStringList{} << ""
        << perPosition("000000000000000", u'1') << perPosition("WWWWWWWWWWWWWWW", u'.')
        << perPosition("000000000000000", u'1');

    // The upper levels.
    QTest::newRow("Intnl1 all right") << inter << Category::Letters << "Intnl1"
                                      << typed("Intnl1") << "" << noFlags
                                      << perPosition(QString(15, u'R'), u'.')
                                      << perPosition(QString(15, u'1'), u'0');
    // An answer right for another practice of the same level still counts wrong at position 1.
    QTest::newRow("Intnl1 with item 1 of Intnl2")
        << inter << Category::Letters << "Intnl1"
        << typed("Intnl1", {{1, itemsOf("Intnl2").at(0)}}) << "" << noFlags
        << perPosition("WRRRRRRRRRRRRRR", u'.') << perPosition("011111111111111", u'0');
    QTest::newRow("IntCount2 all right, Countries first runs the Novice list check")
        << inter << Category::Countries << "IntCount2" << typed("IntCount2") << ""
        << noFlags << perPosition(QString(15, u'R'), u'.')
        << perPosition(QString(15, u'1'), u'0');
    QTest::newRow("AdvState2 all right") << adv << Category::USStates << "AdvState2"
                                         << typed("AdvState2") << "" << noFlags
                                         << QString(20, u'R') << QString(20, u'1');
    // Nineteen empty answers and "860" last give nineteen W then R, and nineteen zeros then a 1.
    QTest::newRow("Advnn3: 860 at position 20")
        << adv << Category::Numbers << "Advnn3"
        << (QStringList(19, QString()) << QStringLiteral("860")) << "" << noFlags
        << perPosition(QString(19, u'W'), u'R') << perPosition(QString(19, u'0'), u'1');
    // perPosition("WWW", 'R') is three W followed by seventeen R; the flags are three zeros then
    // seventeen ones.
    QTest::newRow("Advnl1: item 1 of Advnl2, item 2 and small letters are wrong")
        << adv << Category::Letters << "Advnl1"
        << typed("Advnl1", {{1, "DJR"}, {2, "RXT"}, {3, "wph"}}) << "" << noFlags
        << perPosition("WWW", u'R') << perPosition("000", u'1');
    QTest::newRow("Advtel1: blanks for hyphens")
        << adv << Category::Telephone << "Advtel1" << typed("Advtel1", {{1, "256 431 7718"}})
        << "" << noFlags << perPosition("W", u'R') << perPosition("0", u'1');

    // The Novice check runs first at every level: an upper level's own check
    // then marks every position afresh.
    QTest::newRow("Novice identifier at Intermediate: counted, then marked wrong")
        << inter << Category::Letters << "nl1" << typed("nl1") << "" << noFlags
        << perPosition(QString(15, u'W'), u'.') << perPosition(QString(10, u'1'), u'0');

    // A mark picture that cannot be loaded leaves that picture empty, also where
    // the Novice check that runs first had marked it; the check goes on, and a
    // right answer counts all the same.
    QTest::newRow("nl1, correct sign missing")
        << nov << Category::Letters << "nl1" << typed("nl1", {{2, "x"}}) << "correct"
        << noFlags << perPosition(".W........", u'.') << perPosition("1011111111", u'0');
    // The file is there but holds text, which ends the same way as a missing file.
    QTest::newRow("nl1, correct sign not a picture")
        << nov << Category::Letters << "nl1" << typed("nl1", {{2, "x"}})
        << "spoiled correct" << noFlags << perPosition(".W........", u'.')
        << perPosition("1011111111", u'0');
    // Position 2 is wrong and its picture is missing, so only that one stays empty while the rest
    // show R.
    QTest::newRow("nl1, wrong sign missing")
        << nov << Category::Letters << "nl1" << typed("nl1", {{2, "x"}}) << "wrong"
        << noFlags << perPosition("R.RRRRRRRR", u'.') << perPosition("1011111111", u'0');
    // With both files gone every picture is empty, yet the flags still read 1011111111.
    QTest::newRow("nl1, both missing") << nov << Category::Letters << "nl1"
                                       << typed("nl1", {{2, "x"}}) << "both" << noFlags
                                       << perPosition({}, u'.')
                                       << perPosition("1011111111", u'0');
    QTest::newRow("city1, correct sign missing: later answers still scored")
        << nov << Category::USCities << "city1" << typed("city1", {{5, "x"}}) << "correct"
        << noFlags << perPosition("....W.....", u'.') << perPosition("1111011111", u'0');
    // An empty answer at position 1 is wrong; the other nine still get R and a flag.
    QTest::newRow("state1, wrong sign missing and position 1 wrong: the rest still scored")
        << nov << Category::USStates << "state1" << typed("state1", {{1, ""}}) << "wrong"
        << noFlags << perPosition(".RRRRRRRRR", u'.') << perPosition("0111111111", u'0');
    QTest::newRow("man1, both missing: every right answer counts")
        << nov << Category::People << "man1" << typed("man1", {{3, "x"}}) << "both"
        << noFlags << perPosition({}, u'.') << perPosition("1101111111", u'0');
    // Every answer is right, so with the correct sign gone all fifteen pictures must end empty; a
    // W here would be one left by the Novice check that runs first.
    QTest::newRow("Intnl1, correct sign missing: no cross left from the Novice check")
        << inter << Category::Letters << "Intnl1" << typed("Intnl1") << "correct"
        << noFlags << perPosition({}, u'.') << perPosition(QString(15, u'1'), u'0');
    // Only position 11 is wrong, so it alone shows W; the flags are ten ones, a zero, four ones,
    // then zeros for 16 to 20.
    QTest::newRow("IntCount1, correct sign not a picture")
        << inter << Category::Countries << "IntCount1" << typed("IntCount1", {{11, ""}})
        << "spoiled correct" << noFlags << perPosition(QString(10, u'.') + u'W', u'.')
        << perPosition("111111111101111", u'0');
    QTest::newRow("Intnl1, wrong sign missing")
        << inter << Category::Letters << "Intnl1" << typed("Intnl1", {{12, ""}}) << "wrong"
        << noFlags << perPosition("RRRRRRRRRRR.RRR", u'.')
        << perPosition("111111111110111", u'0');
    // The Novice check counts nl1's ten answers, and those flags stay set, while the Intermediate
    // check marks every position wrong; with the wrong sign missing, no picture is left.
    QTest::newRow("nl1 at Intermediate, wrong sign missing: no tick left from the Novice check")
        << inter << Category::Letters << "nl1" << typed("nl1") << "wrong" << noFlags
        << perPosition({}, u'.') << perPosition(QString(10, u'1'), u'0');
    // All twenty answers are right, so all twenty flags are set even though no picture shows.
    QTest::newRow("AdvCity1, correct sign missing")
        << adv << Category::USCities << "AdvCity1" << typed("AdvCity1") << "correct"
        << noFlags << perPosition({}, u'.') << QString(20, u'1');
    // As in the Intermediate row above, the first ten flags come from the Novice check and stay
    // set.
    QTest::newRow("nn1 at Advanced, wrong sign missing")
        << adv << Category::Numbers << "nn1" << typed("nn1") << "wrong" << noFlags
        << perPosition({}, u'.') << perPosition(QString(10, u'1'), u'0');
    // The empty answer at position 20 leaves only that flag at zero.
    QTest::newRow("Advman2, both missing")
        << adv << Category::People << "Advman2" << typed("Advman2", {{20, ""}}) << "both"
        << noFlags << perPosition({}, u'.') << perPosition(QString(19, u'1'), u'0');
}
// clang-format on

void TestCheckAnswers::marking()
{
    QFETCH(Level, level);
    QFETCH(Category, category);
    QFETCH(QString, testId);
    QFETCH(QStringList, answers);
    QFETCH(QString, badFile);
    QFETCH(QString, flagsBefore);
    QFETCH(QString, expectedMarks);
    QFETCH(QString, expectedFlags);

    // A fresh environment per row means removing or overwriting a mark file affects only this
    // row's copy of the assets.
    test::TestEnvironment env;
    writeMarkPictures(env);
    // QVERIFY fails the row if the file cannot be removed, since it would then still load and the
    // row would not test a missing picture.
    if (badFile == u"correct" || badFile == u"both")
        QVERIFY(QFile::remove(datapaths::correctSignPicture()));
    if (badFile == u"wrong" || badFile == u"both")
        QVERIFY(QFile::remove(datapaths::wrongSignPicture()));
    // Truncating and writing text keeps the file in place but makes it unloadable as an image; the
    // QFile closes when the block ends, before the window opens.
    if (badFile == u"spoiled correct") {
        QFile file(datapaths::correctSignPicture());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no picture");
    }

    setChoicesAndTestId(level, category, testId);
    // Each digit of flagsBefore becomes a starting flag, '1' giving 1 and '0' giving 0, written
    // after the choice and before the marking that can only set flags.
    for (int k = 1; k <= 20; ++k)
        practice().Correct(k) = static_cast<std::int16_t>(flagsBefore.at(k - 1).digitValue());
    // A list shorter than twenty, such as the empty one at Intermediate, gives answers for its
    // first boxes only.
    const ResultsWindow &review = checkTest(answers);

    // Reads the twenty pictures by size: 22 by 20 is R, 17 by 19 is W, and no pixmap is a dot.
    QCOMPARE(marks(review), expectedMarks);
    // Reads practice().Correct for positions 1 to 20 as a text of digits.
    QCOMPARE(correctFlags(), expectedFlags);
}

// Generates a main that creates the application and runs each private slot, once for every row of
// a _data slot.
QTEST_MAIN(TestCheckAnswers)
#include "tst_checkanswers.moc"
