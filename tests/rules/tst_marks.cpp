// The marks of the typed answers: each position against the item at it.
#include "rules/marks.h"

#include <QTest>

#include <array>

using namespace quenzo;

namespace {

// The four items the rows slice: a place name with a blank, a letter-and-digit code, a dashed
// twelve-character number and a short name; each row uses only the first itemCount of them.
constexpr std::array<std::string_view, 4> kItems{"New York", "K7", "518-364-1419", "Ann"};

// The marks as one text: 'R' right, 'W' wrong.
QString text(const QList<Mark> &marks)
{
    // Builds one character per mark, in order, so n marks give an n-character text and no marks
    // give an empty one, which the "no positions" row expects.
    QString result;
    for (Mark mark : marks)
        result.append(mark == Mark::Right ? u'R' : u'W');
    return result;
}

} // namespace

class TestMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksOf_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("itemCount"); // the first itemCount items of kItems
        // The number of marks asked for, which the rows vary apart from the answer and item
        // counts.
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("marks");

        const QStringList right{"New York", "K7", "518-364-1419", "Ann"};
        QTest::newRow("all right") << right << 4 << 4 << "RRRR";
        QTest::newRow("case counts")
            << QStringList{"new york", "k7", "518-364-1419", "ANN"} << 4 << 4 << "WWRW";
        QTest::newRow("blanks count")
            << QStringList{"Newyork", " K7", "518 364 1419", "Ann "} << 4 << 4 << "WWWW";
        QTest::newRow("an item at the next position")
            << QStringList{"K7", "New York", "Ann", "518-364-1419"} << 4 << 4 << "WWWW";
        QTest::newRow("empty answers") << QStringList{"", "K7", "", ""} << 4 << 4 << "WRWW";
        // A position with no answer is wrong: two right answers over four positions give RRWW.
        QTest::newRow("fewer answers than positions")
            << QStringList{"New York", "K7"} << 4 << 4 << "RRWW";
        QTest::newRow("no answers") << QStringList{} << 4 << 4 << "WWWW";
        // The marks stop at the positions: four right answers over two positions give only RR.
        QTest::newRow("more answers than positions") << right << 4 << 2 << "RR";
        // Positions 3 and 4 have no item when itemCount is 2, so even the right answers there are
        // wrong.
        QTest::newRow("item list shorter than the positions") << right << 2 << 4 << "RRWW";
        QTest::newRow("no items") << right << 0 << 4 << "WWWW";
        QTest::newRow("no positions") << right << 4 << 0 << "";
    }
    void marksOf()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, itemCount);
        QFETCH(int, positions);
        QFETCH(QString, marks);
        // itemCount is never above 4 in the rows, so the span stays within kItems.
        const std::span<const std::string_view> items(kItems.data(),
                                                      static_cast<std::size_t>(itemCount));
        QCOMPARE(text(quenzo::marksOf(answers, items, positions)), marks);
    }
};

QTEST_MAIN(TestMarks)
#include "tst_marks.moc"
