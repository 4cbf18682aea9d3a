// The case conversion and the auto-advance decision of the recall window, as
// plain rules over tables of cases.
#include "metatypes.h"
#include "model/catalogue.h"
#include "model/testselection.h"
#include "platform/runtimeerror.h"
#include "rules/autoadvance.h"
#include "rules/casechange.h"

#include <QTest>

#include <utility>

using namespace quenzo;
using namespace quenzo::autoadvance;
using namespace quenzo::casechange;

// Registers CaseRule so that QTest data columns and QFETCH can hold it.
Q_DECLARE_METATYPE(quenzo::casechange::CaseRule)

namespace {

// Row names are looked up with int(level), so this order follows the values of Level.
const char *const kLevelNames[] = {"Novice", "Intermediate", "Advanced"};
// Nine names looked up with the integer value of a Category, the same index the case-rule table
// uses, so the two must keep the order of that enum.
const char *const kCategoryNames[] = {"Letters",    "Numbers",    "Alphanumeric",
                                      "U.S.Cities", "U.S.States", "World Cities",
                                      "Countries",  "Telephone",  "People"};

// The menu's choices as a chosen level and category give them.
ChoiceReader menuWith(std::optional<Level> level, std::optional<Category> category)
{
    // The reader answers true only for the menu reference of the chosen level or of the chosen
    // category; an empty optional matches nothing, so the menu reads as having no choice there.
    // The capture is by value, so the reader may outlive the call.
    return [=](MenuRef ref) {
        return (level && ref == levelRef(*level)) || (category && ref == categoryRef(*category));
    };
}

// The level and category of a catalogue practice, from its identifier.
std::pair<Level, Category> kindOf(const catalogue::Practice &practice)
{
    // The identifier is turned into a QString as Latin-1 so that practiceNamed can look it up.
    const QString id = QString::fromLatin1(practice.testId.data(),
                                           static_cast<qsizetype>(practice.testId.size()));
    const std::optional<PracticeRef> named = practiceNamed(id);
    // qFatal stops the whole test program, so one unknown identifier in the catalogue ends every
    // later check rather than failing one.
    if (!named)
        qFatal("a practice of the catalogue has an unknown identifier");
    return {named->level, named->category};
}

bool isLengthCategory(Category category)
{
    // A category counts as a length category when it has a threshold at Novice; lengthThresholds
    // shows the four such categories have one at every level, so checking Novice alone is enough.
    return lengthThreshold(Level::Novice, category).has_value();
}

int calls(std::optional<Level> level, std::optional<Category> category, const QString &testId,
          int box, const QString &text)
{
    // Keeps only nextBoxCalls from the decision: 1 when the text completes the box and 0 when the
    // focus stays.
    return decideEntry(menuWith(level, category), {testId, box, text}).nextBoxCalls;
}

} // namespace

class TestRecallRules : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void caseConversion_data()
    {
        QTest::addColumn<CaseRule>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("converted");

        // Upper turns every letter to its capital and leaves digits as they are.
        QTest::newRow("upper letter") << CaseRule::Upper << "a" << "A";
        QTest::newRow("upper alphanumeric") << CaseRule::Upper << "e3x" << "E3X";
        // Upper works beyond ASCII: an accented small letter becomes its accented capital.
        QTest::newRow("upper accented") << CaseRule::Upper << "\u00e9t\u00e9" << "\u00c9T\u00c9";
        // Proper capitalises the first letter of each word and lowers the rest, whatever their
        // case was.
        QTest::newRow("proper small") << CaseRule::Proper << "new york" << "New York";
        QTest::newRow("proper capitals") << CaseRule::Proper << "NEW YORK" << "New York";
        QTest::newRow("proper mixed") << CaseRule::Proper << "nEw yORk" << "New York";
        // A leading blank is kept, and the letter after it starts a word.
        QTest::newRow("proper leading blank") << CaseRule::Proper << " new" << " New";
        QTest::newRow("proper doubled blank") << CaseRule::Proper << "el  paso" << "El  Paso";
        // A hyphen does not start a word, so the letters after it are lowered: port-AU-prince
        // becomes Port-au-prince.
        QTest::newRow("proper hyphen continues") << CaseRule::Proper << "port-AU-prince"
                                                 << "Port-au-prince";
        QTest::newRow("proper apostrophe continues") << CaseRule::Proper << "o'NEIL" << "O'neil";
        // A digit takes the start of the word, so the letters after it are lowered: 4TH becomes
        // 4th.
        QTest::newRow("proper digit continues") << CaseRule::Proper << "4TH st" << "4th St";
        // Tab, line feed, carriage return, vertical tab and form feed each start a word the way a
        // blank does.
        QTest::newRow("proper tab and line breaks")
            << CaseRule::Proper << QStringLiteral("a\tb\nc\rd\ve\ff") << "A\tB\nC\rD\vE\fF";
        // A null character also starts a word, so the b after it becomes B.
        QTest::newRow("proper null starts a word")
            << CaseRule::Proper << QString(QStringLiteral("ab")).insert(1, QChar(0))
            << QString(QStringLiteral("AB")).insert(1, QChar(0));
        // None leaves the text exactly as typed.
        QTest::newRow("none") << CaseRule::None << "nEw 12-b" << "nEw 12-b";
        QTest::newRow("empty") << CaseRule::Proper << "" << "";
    }
    // clang-format on
    void caseConversion()
    {
        QFETCH(CaseRule, rule);
        QFETCH(QString, typed);
        QFETCH(QString, converted);
        QCOMPARE(convertCase(typed, rule), converted);
    }

    // clang-format off
    void caseRuleByCategory_data()
    {
        QTest::addColumn<Category>("category");
        QTest::addColumn<CaseRule>("rule");
        // Listed in the order of kCategoryNames: Letters and Alphanumeric are upper case, Numbers
        // and Telephone are left alone, and the five name categories are proper case.
        const std::array<CaseRule, kCategoryCount> rules{
            CaseRule::Upper,  CaseRule::None,   CaseRule::Upper,  CaseRule::Proper, CaseRule::Proper,
            CaseRule::Proper, CaseRule::Proper, CaseRule::None,   CaseRule::Proper};
        for (Category category : kCategories) {
            const auto index = static_cast<std::size_t>(category);
            QTest::newRow(kCategoryNames[index]) << category << rules.at(index);
        }
    }
    // clang-format on
    void caseRuleByCategory()
    {
        QFETCH(Category, category);
        QFETCH(CaseRule, rule);
        // The level is fixed at Novice; only the chosen category picks the rule.
        QCOMPARE(caseRuleFor(menuWith(Level::Novice, category)), rule);
    }

    void noCategoryChosenMeansProperCase()
    {
        // With no category chosen, the rule falls back to Proper.
        QCOMPARE(caseRuleFor(menuWith(Level::Novice, std::nullopt)), CaseRule::Proper);
    }

    // A length category completes at exactly its threshold, whatever the
    // characters; shorter and longer texts keep the focus.
    void lengthThresholds_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("threshold");
        const struct
        {
            Level level;
            std::array<int, 4> thresholds; // Letters, Numbers, Alphanumeric, Telephone
        } table[] = {{Level::Novice, {1, 1, 2, 12}},
                     {Level::Intermediate, {2, 2, 3, 12}},
                     {Level::Advanced, {3, 3, 4, 12}}};
        const std::array<Category, 4> categories{Category::Letters, Category::Numbers,
                                                 Category::Alphanumeric, Category::Telephone};
        for (const auto &row : table) {
            for (std::size_t c = 0; c < categories.size(); ++c) {
                QTest::addRow("%s %s", kLevelNames[int(row.level)],
                              kCategoryNames[int(categories[c])])
                    << row.level << categories[c] << row.thresholds[c];
            }
        }
    }
    void lengthThresholds()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(int, threshold);
        QCOMPARE(lengthThreshold(level, category), std::optional<int>(threshold));

        // A practice of the category, so that TestID names a list of it.
        const QString testId = testIdentifier(level, category, 1);
        // A digit, a letter and a blank as fill show that only the length counts: for Advanced
        // Alphanumeric, with threshold 4, lengths 0 to 6 are tried and only length 4 gives one
        // call.
        for (const QString &fill :
             {QStringLiteral("7"), QStringLiteral("x"), QStringLiteral(" ")}) {
            for (int length = 0; length <= threshold + 2; ++length) {
                const QString text = fill.repeated(length);
                // Box 4 is used for every length; the decision for a length category does not
                // depend on the box.
                const Decision decision = decideEntry(menuWith(level, category), {testId, 4, text});
                QCOMPARE(decision.nextBoxCalls, length == threshold ? 1 : 0);
                // entryLength reports the text's length for a length category, whether or not it
                // completes the box.
                QCOMPARE(decision.entryLength, length);
            }
        }
    }

    void listCategoriesHaveNoThreshold()
    {
        // Checks every level with every category that is not a length category.
        for (Level level : kLevels) {
            for (Category category : kCategories) {
                if (isLengthCategory(category))
                    continue;
                QVERIFY(!lengthThreshold(level, category));
                // Twelve characters, the telephone length, keep the focus.
                QCOMPARE(calls(level, category, testIdentifier(level, category, 1), 1,
                               QStringLiteral("Abcdefghijkl")),
                         0);
            }
        }
    }

    // Every item of the catalogue completes its own box, at its level and in
    // its category; a list item completes no other box.
    void everyCatalogueItemCompletesItsBox()
    {
        // Walks every practice of the catalogue and every item of its list; the items are numbered
        // from 1, as the box numbers are.
        for (const catalogue::Practice &practice : catalogue::kPractices) {
            const auto [level, category] = kindOf(practice);
            const QString testId = QString::fromLatin1(practice.testId.data(),
                                                       qsizetype(practice.testId.size()));
            const auto items = practice.list();
            for (int k = 1; k <= int(items.size()); ++k) {
                const QString item = catalogue::itemText(items, k);
                const Decision decision = decideEntry(menuWith(level, category), {testId, k, item});
                // The failure message names the identifier, the box and the item, so a failing
                // catalogue entry can be found.
                QVERIFY2(decision.nextBoxCalls == 1,
                         qPrintable(testId + u' ' + QString::number(k) + u' ' + item));
                // The case conversion leaves every item as it is.
                QCOMPARE(convertCase(item, caseRuleFor(menuWith(level, category))), item);
                // Length categories stop here; the checks below hold only for the list categories,
                // where entryLength is 0.
                if (isLengthCategory(category))
                    continue;
                QCOMPARE(decision.entryLength, 0);
                // Boxes 1 to 20: another box accepts the same text only when the list holds an
                // equal item there, which lets a list repeat an item, and a box past the end of
                // the list never completes.
                for (int other = 1; other <= 20; ++other) {
                    if (other == k)
                        continue;
                    const bool same = other <= int(items.size())
                                      && catalogue::itemText(items, other) == item;
                    QCOMPARE(calls(level, category, testId, other, item), same ? 1 : 0);
                }
                // The match is exact: a blank on either side or the text in capitals keeps the
                // focus.
                QCOMPARE(calls(level, category, testId, k, item + u' '), 0);
                QCOMPARE(calls(level, category, testId, k, u' ' + item), 0);
                QCOMPARE(calls(level, category, testId, k, item.toUpper()), 0);
            }
        }
    }

    // The list tests go by the test identifier among the lists of the check
    // that the chosen level (and at Novice the category) runs.
    void listSelection_data()
    {
        QTest::addColumn<std::optional<Level>>("level");
        QTest::addColumn<std::optional<Category>>("category");
        QTest::addColumn<QString>("testId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("calls");

        // noLevel and noCategory are empty optionals, a menu with nothing chosen there.
        const std::optional<Level> nov = Level::Novice, inte = Level::Intermediate,
                                   adv = Level::Advanced, noLevel;
        const std::optional<Category> letters = Category::Letters, cities = Category::USCities,
                                      world = Category::WorldCities, people = Category::People,
                                      telephone = Category::Telephone, noCategory;

        // In city1 Trenton is the item of box 2; the next row puts the item of box 1 in box 2 and
        // gets no call.
        QTest::newRow("item 2 in box 2") << nov << cities << "city1" << 2 << "Trenton" << 1;
        QTest::newRow("item 1 in box 2") << nov << cities << "city1" << 2 << "Providence" << 0;
        // A trailing blank keeps the focus, and Dallas completes box 2 of IntCity1 but not box 3.
        QTest::newRow("trailing blank") << inte << cities << "IntCity1" << 2 << "Dallas " << 0;
        QTest::newRow("Dallas in box 2") << inte << cities << "IntCity1" << 2 << "Dallas" << 1;
        QTest::newRow("Dallas in box 3") << inte << cities << "IntCity1" << 3 << "Dallas" << 0;
        // The Novice city and state lists are tested whenever the other Novice
        // check is not chosen, whatever the category.
        QTest::newRow("city list under Letters")
            << nov << letters << "city1" << 2 << "Trenton" << 1;
        // Under People the Novice check is NovWorld, whose lists do not include city1.
        QTest::newRow("city list under People") << nov << people << "city1" << 2 << "Trenton" << 0;
        QTest::newRow("world list under Letters")
            << nov << letters << "wdcity1" << 1 << "Paris" << 0;
        // Under Telephone the Novice check is NovWorld, whose lists include wdcity1; under Letters
        // they do not.
        QTest::newRow("world list under Telephone")
            << nov << telephone << "wdcity1" << 1 << "Paris" << 1;
        QTest::newRow("people list under World Cities")
            << nov << world << "man1" << 1 << "Alma Ashdown" << 1;
        // No Novice list at the upper levels, nor one level's list at another.
        QTest::newRow("Novice list at Intermediate")
            << inte << cities << "city1" << 2 << "Trenton" << 0;
        QTest::newRow("Novice list at Advanced") << adv << world << "wdcity1" << 1 << "Paris" << 0;
        QTest::newRow("Intermediate list at Advanced")
            << adv << cities << "IntCity1" << 2 << "Dallas" << 0;
        // At Intermediate the category does not matter: IntCity1 completes under Letters too.
        QTest::newRow("upper list under Letters")
            << inte << letters << "IntCity1" << 2 << "Dallas" << 1;
        // With no level chosen no check runs, so nothing completes.
        QTest::newRow("no level chosen") << noLevel << cities << "city1" << 2 << "Trenton" << 0;
        // Identifiers are compared case by case, so City1 matches no list.
        QTest::newRow("identifier compared exactly")
            << nov << cities << "City1" << 2 << "Trenton" << 0;
        QTest::newRow("unknown identifier") << nov << cities << "city9" << 2 << "Trenton" << 0;
        // A box past the last item of the list gets no call.
        QTest::newRow("box beyond the list") << inte << cities << "IntCity1" << 16 << "Dallas" << 0;
        // With no category chosen at Novice, the Novice check runs and its state list completes
        // box 3.
        QTest::newRow("no category chosen") << nov << noCategory << "state1" << 3 << "Ohio" << 1;
    }
    void listSelection()
    {
        QFETCH(std::optional<Level>, level);
        QFETCH(std::optional<Category>, category);
        QFETCH(QString, testId);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, calls);
        // The helper is named with :: because the fetched int calls hides it here.
        QCOMPARE(::calls(level, category, testId, box, text), calls);
    }

    void dispatchByLevel()
    {
        // At Novice the check goes by the category: Letters and U.S. States give Novice, the four
        // categories of the loop give NovWorld.
        QCOMPARE(entryCheck(menuWith(Level::Novice, Category::Letters)), Check::Novice);
        QCOMPARE(entryCheck(menuWith(Level::Novice, Category::USStates)), Check::Novice);
        for (Category category :
             {Category::WorldCities, Category::Countries, Category::Telephone, Category::People})
            QCOMPARE(entryCheck(menuWith(Level::Novice, category)), Check::NovWorld);
        // At the upper levels the category does not change the check.
        QCOMPARE(entryCheck(menuWith(Level::Intermediate, Category::People)), Check::Intermediate);
        QCOMPARE(entryCheck(menuWith(Level::Advanced, Category::Letters)), Check::Advanced);
        // No level chosen gives no check at all.
        QCOMPARE(entryCheck(menuWith(std::nullopt, Category::Letters)), std::nullopt);
        // Each upper level's check has a world companion; Novice has none, its world check being
        // picked by the category instead.
        QCOMPARE(companionCheck(Check::Intermediate), Check::IntWorld);
        QCOMPARE(companionCheck(Check::Advanced), Check::AdvWorld);
        QCOMPARE(companionCheck(Check::Novice), std::nullopt);
    }

    // A reference that cannot be read stops the checks with a run-time error.
    void unreadableChoiceIsAnError()
    {
        // The reader throws on every reference, and the test requires decideEntry to let the
        // RuntimeError out rather than treat the choice as unset.
        const ChoiceReader unbound = [](MenuRef) -> bool { throw RuntimeError("not set"); };
        QVERIFY_THROWS_EXCEPTION(RuntimeError, decideEntry(unbound, {u"nl1", 1, u"E"}));
    }
};

QTEST_MAIN(TestRecallRules)
#include "tst_recallrules.moc"
