/*
 * Checks the practice catalogue against what the menu can choose and what the recall window does
 * with typed answers. The helpers build every practice's identifier from kLevels, kCategories,
 * practiceCount and testIdentifier, and read a list's items through cat::lookup and cat::itemText,
 * whose positions count from 1. The tests check that identifiers match exactly, list lengths,
 * items at known places, the form of each item, and that no item appears twice in a list or is
 * changed by the case conversion for its category. Each test ending in _data supplies the rows for
 * the test of the same name without it.
 */
#include "metatypes.h"
#include "model/catalogue.h"
#include "model/testselection.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace quenzo;
namespace cat = quenzo::catalogue;

namespace {

// The list length each level sets: Novice 10, Intermediate 15, Advanced 20. The 0 after the switch
// is only reached by a value outside the enum.
int itemsPerList(Level level)
{
    switch (level) {
    case Level::Novice:
        return 10;
    case Level::Intermediate:
        return 15;
    case Level::Advanced:
        return 20;
    }
    return 0;
}

// One practice the menu can name, with the identifier that testIdentifier builds from the other
// three fields.
struct PracticeName
{
    Level level;
    Category category;
    int number;
    QString testId;
};

// Every practice the menu can choose, level by level, category by category.
QList<PracticeName> allPractices()
{
    // The order is level, then category, then practice number, so rows and failures come out
    // grouped by level.
    QList<PracticeName> result;
    for (Level level : kLevels) {
        for (Category category : kCategories) {
            for (int n = 1; n <= practiceCount(level); ++n)
                result.append({level, category, n, testIdentifier(level, category, n)});
        }
    }
    return result;
}

// Returns an empty list for an identifier that lookup does not find, so a loop over its items then
// checks nothing. Positions run from 1 to the list's size.
QStringList itemsOf(const QString &testId)
{
    QStringList items;
    if (const auto list = cat::lookup(testId)) {
        for (int k = 1; k <= static_cast<int>(list->size()); ++k)
            items.append(cat::itemText(*list, k));
    }
    return items;
}

// The case conversions that the recall window applies to typed answers.
QString upperCase(const QString &text)
{
    return text.toUpper();
}

QString properCase(const QString &text)
{
    // A NUL character also ends a word, like the whitespace characters before it.
    static const QString wordBreaks = QStringLiteral(" \t\n\v\f\r") + QChar(u'\0');
    QString result = text;
    bool wordStart = true;
    // Each character is upper-cased when it follows a word break, or is the first, and lower-cased
    // otherwise. The converted character then decides the next one: "nEW yORK" gives N, e, w, then
    // the blank, which makes Y upper and ORK lower, giving "New York".
    for (QChar &c : result) {
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = wordBreaks.contains(c);
    }
    return result;
}

// The categories whose items are names, which the recall window converts to proper case.
bool isNameCategory(Category category)
{
    return category == Category::USCities || category == Category::USStates
           || category == Category::WorldCities || category == Category::Countries
           || category == Category::People;
}

const char *levelName(Level level)
{
    // Indexed by the level's numeric value, so this needs Novice, Intermediate and Advanced to be
    // 0, 1 and 2; itemForms_data indexes its per-level arrays in the same way.
    static const char *names[] = {"Novice", "Intermediate", "Advanced"};
    return names[static_cast<int>(level)];
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void holdsExactlyTheMenusPractices()
    {
        // 99 is nine categories times eleven practices. Each category has five Novice practices,
        // three Intermediate and three Advanced, as the lookup rows for nl6, Intnl4 and Advman4
        // show.
        QCOMPARE(static_cast<int>(cat::kPractices.size()), 99);
        QSet<QString> expected;
        for (const PracticeName &p : allPractices())
            expected.insert(p.testId);
        // A set as large as the table shows that no two menu practices share an identifier. Equal
        // sets below then mean that the table has neither duplicates nor extras.
        QCOMPARE(expected.size(), 99);

        QSet<QString> stored;
        int items = 0;
        for (const cat::Practice &p : cat::kPractices) {
            // The identifier is passed with its size, so the conversion does not rely on a
            // terminating NUL.
            stored.insert(QString::fromLatin1(p.testId.data(), qsizetype(p.testId.size())));
            items += static_cast<int>(p.list().size());
            // Nothing is kept beyond the list's length, where it would be lost.
            for (std::size_t k = p.count; k < p.items.size(); ++k)
                QVERIFY2(p.items[k].empty(), p.testId.data());
        }
        QCOMPARE(stored, expected);
        // 1395 is nine categories times 155 items: 5×10 Novice, 3×15 Intermediate and 3×20
        // Advanced, the same totals that peopleNames expects for one category.
        QCOMPARE(items, 1395);
    }

    void listLengthFollowsTheLevel_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<int>("length");
        for (const PracticeName &p : allPractices())
            QTest::newRow(qPrintable(p.testId)) << p.testId << itemsPerList(p.level);
    }

    void listLengthFollowsTheLevel()
    {
        QFETCH(QString, testId);
        QFETCH(int, length);
        // A failed lookup stops the row at QVERIFY before the list is dereferenced.
        const auto list = cat::lookup(testId);
        QVERIFY(list);
        QCOMPARE(static_cast<int>(list->size()), length);
    }

    void lookupIsExact_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<bool>("found");
        // Lookup takes no variants. Case counts, blanks are not trimmed, and a number beyond the
        // level's practice count is not found. The case of a category code differs by category and
        // level: "IntAlpha1" and "Intwdcity1" are found, but "Intalpha1" and "IntWdcity1" are not.
        QTest::newRow("nl1") << "nl1" << true;
        QTest::newRow("capitals") << "NL1" << false;
        QTest::newRow("leading blank") << " nl1" << false;
        QTest::newRow("trailing blank") << "nl1 " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("code alone") << "nl" << false;
        QTest::newRow("practice 6 at Novice") << "nl6" << false;
        QTest::newRow("practice 0") << "nn0" << false;
        QTest::newRow("practice 4 at Intermediate") << "Intnl4" << false;
        QTest::newRow("practice 4 at Advanced") << "Advman4" << false;
        QTest::newRow("Novice code capitalised") << "Alpha1" << false;
        QTest::newRow("IntAlpha1") << "IntAlpha1" << true;
        QTest::newRow("Intermediate code in lower case") << "Intalpha1" << false;
        QTest::newRow("Intermediate prefix in lower case") << "intnl1" << false;
        QTest::newRow("Intwdcity1") << "Intwdcity1" << true;
        QTest::newRow("World Cities code capitalised") << "IntWdcity1" << false;
        QTest::newRow("Countries code in lower case") << "Intcount1" << false;
        QTest::newRow("Advtel1") << "Advtel1" << true;
        QTest::newRow("Telephone code capitalised") << "AdvTel1" << false;
        QTest::newRow("U.S.Cities code in lower case") << "Advcity1" << false;
        QTest::newRow("Advman3") << "Advman3" << true;
    }

    void lookupIsExact()
    {
        QFETCH(QString, testId);
        QFETCH(bool, found);
        QCOMPARE(cat::lookup(testId).has_value(), found);
    }

    void firstNoviceLettersList()
    {
        QCOMPARE(itemsOf(QStringLiteral("nl1")),
                 (QStringList{"E", "S", "P", "D", "M", "R", "L", "Q", "T", "Y"}));
    }

    // Items that stand at a known place: ends of lists, items shared between
    // lists at their own positions, unusual forms and spellings.
    void itemAtPosition_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("item");
        // Pairs of rows put one item at different places in different lists, such as Lusaka as
        // item 4 of wdcity1 and item 2 of wdcity3. A lookup that found the first list with the
        // item would fail one of them.
        QTest::newRow("wdcity1 4") << "wdcity1" << 4 << "Lusaka";
        QTest::newRow("wdcity3 2") << "wdcity3" << 2 << "Lusaka";
        QTest::newRow("wdcity2 3") << "wdcity2" << 3 << "Freetown";
        QTest::newRow("wdcity5 10") << "wdcity5" << 10 << "Freetown";
        QTest::newRow("tel5 10") << "tel5" << 10 << "206-745-6317";
        QTest::newRow("Intnl1 1") << "Intnl1" << 1 << "AF";
        QTest::newRow("Intnl1 15") << "Intnl1" << 15 << "HV";
        QTest::newRow("Intnn2 1") << "Intnn2" << 1 << "75";
        QTest::newRow("Intnn3 9") << "Intnn3" << 9 << "75";
        QTest::newRow("IntAlpha1 4") << "IntAlpha1" << 4 << "2F4";
        QTest::newRow("IntCity3 10") << "IntCity3" << 10 << "Pittsburg";
        QTest::newRow("IntCount2 8") << "IntCount2" << 8 << "United States";
        QTest::newRow("Inttel3 9") << "Inttel3" << 9 << "609-852-4963";
        QTest::newRow("Inttel3 14") << "Inttel3" << 14 << "609-347-8816";
        QTest::newRow("Advnl1 1") << "Advnl1" << 1 << "RXT";
        QTest::newRow("Advnl1 20") << "Advnl1" << 20 << "GLK";
        QTest::newRow("Advnl2 8") << "Advnl2" << 8 << "BPW";
        QTest::newRow("AdvAlpha1 5") << "AdvAlpha1" << 5 << "24SR";
        QTest::newRow("AdvAlpha2 2") << "AdvAlpha2" << 2 << "12PM";
        QTest::newRow("AdvCity1 20") << "AdvCity1" << 20 << "Melbourne";
        QTest::newRow("Advwdcity1 3") << "Advwdcity1" << 3 << "Madrid";
        QTest::newRow("Advwdcity2 1") << "Advwdcity2" << 1 << "Madrid";
        QTest::newRow("Advwdcity3 5") << "Advwdcity3" << 5 << "Madrid";
        QTest::newRow("AdvCount3 2") << "AdvCount3" << 2 << "Monaco";
        QTest::newRow("Advtel2 8") << "Advtel2" << 8 << "956-683-2460";
        QTest::newRow("Advtel2 14") << "Advtel2" << 14 << "956-412-8957";
        QTest::newRow("Advtel2 17") << "Advtel2" << 17 << "956-418-6577";
        QTest::newRow("Advtel3 20") << "Advtel3" << 20 << "509-325-8441";
    }

    void itemAtPosition()
    {
        QFETCH(QString, testId);
        QFETCH(int, position);
        QFETCH(QString, item);
        const auto list = cat::lookup(testId);
        QVERIFY(list);
        // itemText counts from 1, while the raw list is indexed from 0; hence position - 1 below.
        QCOMPARE(cat::itemText(*list, position), item);
        QVERIFY(cat::equalsItem(item, (*list)[static_cast<std::size_t>(position - 1)]));
        // equalsItem must not accept a trailing blank, so comparison is exact and does not trim.
        QVERIFY(!cat::equalsItem(item + u' ', (*list)[static_cast<std::size_t>(position - 1)]));
    }

    // The form of every item, by category and level: its characters and its
    // length in characters.
    void itemForms_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");

        // One or two capitalised words. A person's name needs exactly two.
        const QString name = QStringLiteral("[A-Z][a-z]+( [A-Z][a-z]+)?");
        const QString person = QStringLiteral("[A-Z][a-z]+ [A-Z][a-z]+");
        const QString telephone = QStringLiteral("[0-9]{3}-[0-9]{3}-[0-9]{4}");
        // Capitals and digits, at least one of each.
        const QString mixed = QStringLiteral("(?=.*[A-Z])(?=.*[0-9])[A-Z0-9]+");
        // One category's forms, one pattern and one shortest–longest pair in characters per level,
        // indexed by the level's numeric value.
        struct ItemForm
        {
            Category category;
            QString pattern[3];
            int lengths[3][2];
        };
        const ItemForm forms[] = {
            {Category::Letters, {"[A-Z]", "[A-Z]{2}", "[A-Z]{3}"}, {{1, 1}, {2, 2}, {3, 3}}},
            {Category::Numbers, {"[0-9]", "[0-9]{2}", "[0-9]{3}"}, {{1, 1}, {2, 2}, {3, 3}}},
            {Category::Alphanumeric, {"[A-Z][0-9]", mixed, mixed}, {{2, 2}, {3, 3}, {4, 4}}},
            {Category::Telephone,
             {telephone, telephone, telephone},
             {{12, 12}, {12, 12}, {12, 12}}},
            {Category::USCities, {name, name, name}, {{5, 12}, {4, 14}, {5, 12}}},
            {Category::USStates, {name, name, name}, {{4, 13}, {4, 14}, {4, 14}}},
            {Category::WorldCities, {name, name, name}, {{4, 11}, {4, 12}, {4, 10}}},
            {Category::Countries, {name, name, name}, {{4, 9}, {4, 13}, {4, 12}}},
            {Category::People, {person, person, person}, {{8, 16}, {9, 16}, {8, 19}}},
        };
        for (const ItemForm &f : forms) {
            for (Level level : kLevels) {
                const int l = static_cast<int>(level);
                // The row is named by level and the identifier of practice 1 without its digit,
                // "Novice nl" for example. Chopping one character is enough because the number is
                // 1.
                QTest::addRow("%s %s", levelName(level),
                              qPrintable(testIdentifier(level, f.category, 1).chopped(1)))
                    << level << f.category << f.pattern[l] << f.lengths[l][0] << f.lengths[l][1];
            }
        }
    }

    void itemForms()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(QString, pattern);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        // anchoredPattern makes the pattern match the whole item, not a part of it. isValid
        // catches a mistyped pattern, which would otherwise match nothing and fail every item with
        // a misleading name.
        const QRegularExpression form(QRegularExpression::anchoredPattern(pattern));
        QVERIFY(form.isValid());
        for (int n = 1; n <= practiceCount(level); ++n) {
            const QString testId = testIdentifier(level, category, n);
            for (const QString &item : itemsOf(testId)) {
                const QString where = testId + u' ' + item;
                QVERIFY2(form.match(item).hasMatch(), qPrintable(where));
                QVERIFY2(item.size() >= shortest && item.size() <= longest, qPrintable(where));
            }
        }
    }

    void noItemTwiceInAList()
    {
        for (const PracticeName &p : allPractices()) {
            const QStringList items = itemsOf(p.testId);
            // A list has no repeats exactly when turning it into a set loses nothing.
            QVERIFY2(items.size() == QSet<QString>(items.begin(), items.end()).size(),
                     qPrintable(p.testId));
        }
    }

    void noviceNumbersHoldEachDigitOnce()
    {
        const QStringList digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        // Each of nn1 to nn5 holds the ten digits in some order. Sorting them as texts suffices
        // because each item is one digit.
        for (int n = 1; n <= 5; ++n) {
            QStringList items = itemsOf(QStringLiteral("nn%1").arg(n));
            items.sort();
            QCOMPARE(items, digits);
        }
    }

    // clang-format off
    void noviceTelephoneListsKeepOneAreaCode_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<QString>("areaCode");
        QTest::newRow("tel1") << "tel1" << "518";
        QTest::newRow("tel2") << "tel2" << "714";
        QTest::newRow("tel3") << "tel3" << "305";
        QTest::newRow("tel4") << "tel4" << "609";
        QTest::newRow("tel5") << "tel5" << "206";
    }
    // clang-format on

    void noviceTelephoneListsKeepOneAreaCode()
    {
        QFETCH(QString, testId);
        QFETCH(QString, areaCode);
        const QStringList items = itemsOf(testId);
        QCOMPARE(items.size(), 10);
        // The area code and its hyphen, so that "518" cannot match as part of a longer first
        // group.
        for (const QString &item : items)
            QVERIFY2(item.startsWith(areaCode + u'-'), qPrintable(item));
    }

    void upperLevelAreaCodesVary_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<int>("areaCodes");
        // The number of distinct area codes in each list. Inttel3 has 15 items but 14 codes
        // because items 9 and 14 share 609. Advtel2 has 18 of 20 because items 8, 14 and 17 all
        // begin with 956.
        QTest::newRow("Inttel1") << "Inttel1" << 15;
        QTest::newRow("Inttel2") << "Inttel2" << 15;
        QTest::newRow("Inttel3") << "Inttel3" << 14;
        QTest::newRow("Advtel1") << "Advtel1" << 20;
        QTest::newRow("Advtel2") << "Advtel2" << 18;
        QTest::newRow("Advtel3") << "Advtel3" << 20;
    }

    void upperLevelAreaCodesVary()
    {
        QFETCH(QString, testId);
        QFETCH(int, areaCodes);
        QSet<QString> codes;
        for (const QString &item : itemsOf(testId))
            codes.insert(item.left(3));
        QCOMPARE(codes.size(), areaCodes);
    }

    // A correctly recalled item, typed in any case, converts back to exactly the
    // item: letters and alphanumerics by upper case, names by proper case;
    // numbers and telephone numbers are not converted.
    void caseConversionLeavesItemsUnchanged()
    {
        // A check of the conversions themselves, before they are used as the rule for every item.
        QCOMPARE(properCase(QStringLiteral("nEW yORK")), QStringLiteral("New York"));
        QCOMPARE(upperCase(QStringLiteral("b3")), QStringLiteral("B3"));
        for (const PracticeName &p : allPractices()) {
            for (const QString &item : itemsOf(p.testId)) {
                const QString where = p.testId + u' ' + item;
                // A name must come back from proper case both as stored and after being typed all
                // in lower case; otherwise a correct answer would be changed.
                if (isNameCategory(p.category)) {
                    QVERIFY2(properCase(item) == item, qPrintable(where));
                    QVERIFY2(properCase(item.toLower()) == item, qPrintable(where));
                } else if (p.category == Category::Letters
                           || p.category == Category::Alphanumeric) {
                    // Letters and alphanumerics are checked only from lower case; their upper-case
                    // form is the item itself.
                    QVERIFY2(upperCase(item.toLower()) == item, qPrintable(where));
                } else {
                    // Numbers and telephone numbers are left unconverted, so they may hold only
                    // digits and hyphens, which have no case.
                    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9-]+$")).match(item).hasMatch(),
                             qPrintable(where));
                }
            }
        }
    }

    void peopleNames_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        // The number of names in all of a level's People lists together, and the length range in
        // characters, blank included.
        QTest::newRow("Novice") << Level::Novice << 50 << 8 << 16;
        QTest::newRow("Intermediate") << Level::Intermediate << 45 << 9 << 16;
        QTest::newRow("Advanced") << Level::Advanced << 60 << 8 << 19;
    }

    // Two words, each a capital and lower-case letters, and no name twice
    // within a level.
    void peopleNames()
    {
        QFETCH(Level, level);
        QFETCH(int, names);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        // Each word is a capital and one to eight lower-case letters, which also bounds a name to
        // 19 characters at most.
        const QRegularExpression form(QStringLiteral("^([A-Z][a-z]{1,8}) ([A-Z][a-z]{1,8})$"));
        QStringList all;
        for (int n = 1; n <= practiceCount(level); ++n)
            all += itemsOf(testIdentifier(level, Category::People, n));
        QCOMPARE(all.size(), names);
        for (const QString &name : std::as_const(all)) {
            QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
            QVERIFY2(name.size() >= shortest && name.size() <= longest, qPrintable(name));
        }
        // No name appears twice within a level, across all its lists, not only within one.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), names);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
