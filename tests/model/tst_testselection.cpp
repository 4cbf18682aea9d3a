/*
 * Checks how a practice is chosen and named. A practice chosen in the menu and run through its
 * selector sets the practice's TestID and exactly one style flag, and the practice-number box
 * rejects texts outside the level's range. The tests also check which selector each level and
 * category maps to, that identifiers name practices exactly and only one each, and that a
 * PracticeGroup finds its own practices and tells whether the menu has chosen it. All rows of
 * everyCombination share one loaded menu through menuProgram, and init ends that shared program
 * whenever the test function changes.
 */
#include "menuchoices.h"
#include "metatypes.h"
#include "model/catalogue.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"

#include <QByteArray>
#include <QComboBox>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace quenzo;

// Registering both types lets them serve as data columns, be fetched with QFETCH and be compared
// with QCOMPARE.
Q_DECLARE_METATYPE(quenzo::Selector)
Q_DECLARE_METATYPE(quenzo::PracticeGroup)

namespace {

// Groups of practices for the tables of the group's own tests: the two Novice
// halves, a whole level and a part of a level.
constexpr PracticeGroup kNoviceFirst{Level::Novice, kNoviceFirstCategories};
// kNoviceSecondCategories holds the Novice categories not in kNoviceFirstCategories: "city2" names
// a practice in the first half and "state1" one in the second.
constexpr PracticeGroup kNoviceSecond{Level::Novice, kNoviceSecondCategories};
constexpr PracticeGroup kIntermediate{Level::Intermediate, kCategories};
// Only part of the Advanced level, so tel2 at Advanced is inside the group and City2 at Advanced
// is outside it.
constexpr PracticeGroup kAdvancedWorld{Level::Advanced, kWorldCategories};

// Chooses a practice in a loaded menu and runs the selection as Ok does.
void select(Level level, Style style, Category category, const QString &number)
{
    MenuWindow &menu = form<MenuWindow>.load();
    test::chooseOptions(menu, level, style, category);
    // The raw text goes into the box unchanged, so blanks, signs and letters reach the selector
    // exactly as the practiceNumberTexts rows give them.
    menu.practiceNumberBox->setEditText(number);
    // The selector is picked from what the menu reports as chosen, not from the arguments, so this
    // also checks that chooseOptions took effect.
    runSelector(selectorFor(chosenLevel(), chosenCategory()));
}

} // namespace

// Most functions build a fresh TestEnvironment for each row. everyCombination reuses one across
// its rows, so each of its rows must reset the practice state itself.
class TestSelection : public QObject
{
    Q_OBJECT

    // A program that the rows of one test function share: its menu, loaded by the
    // first row, is chosen in afresh by each. The function's first row makes it
    // (menuProgram), and it ends before any other test function starts.
    std::optional<test::TestEnvironment> m_menuProgram;
    // init compares this name with the current function to decide whether the shared program still
    // belongs to it.
    QByteArray m_menuProgramFunction; // the test function that made it

    // Made on first use and then reused. A later call from another function gets the old program
    // only if init has not yet reset it, and init always runs first.
    test::TestEnvironment &menuProgram()
    {
        if (!m_menuProgram) {
            m_menuProgramFunction = QTest::currentTestFunction();
            m_menuProgram.emplace();
        }
        return *m_menuProgram;
    }

private slots:
    void initTestCase() { test::TestEnvironment::processEvents(); }

    void init()
    {
        // Runs before every row. The rows of one function keep the program, but the first row of
        // any other function drops it, so no menu loaded here carries into an unrelated test.
        if (m_menuProgramFunction != QTest::currentTestFunction())
            m_menuProgram.reset();
    }

    // Ends the last function's shared program when the test case finishes.
    void cleanupTestCase() { m_menuProgram.reset(); }

    // clang-format off
    void everyCombination_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Style>("style");
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("testId");
        QTest::addColumn<QString>("flag");
        // Each table is indexed by the enum's underlying value, so its order must follow the
        // enum's order. For example, Intermediate (1), the third category (2) and practice 3 give
        // "Int" + "Alpha" + "3" = "IntAlpha3". With style All the flag is "Int" + "Alph" + "All" =
        // "IntAlphAll".
        const char *prefixes[] = {"", "Int", "Adv"};
        // Novice codes are all lower case and have no prefix, whereas the upper levels capitalise
        // some codes. Style never enters the identifier, only the flag.
        const char *novice[] = {"nl", "nn", "alpha", "city", "state", "wdcity", "count", "tel", "man"};
        const char *upper[] = {"nl", "nn", "Alpha", "City", "State", "wdcity", "Count", "tel", "man"};
        const char *levelParts[] = {"Nov", "Int", "Adv"};
        const char *categoryParts[] = {"Let", "Num", "Alph", "Cit", "State", "World", "Count", "Tel", "Man"};
        const char *styleParts[] = {"All", "One", "Two"};
        int rows = 0;
        for (Level level : kLevels) {
            const auto l = static_cast<std::size_t>(level);
            for (Category category : kCategories) {
                const auto c = static_cast<std::size_t>(category);
                for (Style style : kStyles) {
                    const auto s = static_cast<std::size_t>(style);
                    // Novice has five practices, and Intermediate and Advanced have three each.
                    for (int n = 1; n <= (level == Level::Novice ? 5 : 3); ++n) {
                        const QString id = QString::fromLatin1(prefixes[l])
                                           + QString::fromLatin1(level == Level::Novice ? novice[c] : upper[c])
                                           + QString::number(n);
                        const QString flag = QString::fromLatin1(levelParts[l])
                                             + QString::fromLatin1(categoryParts[c])
                                             + QString::fromLatin1(styleParts[s]);
                        QTest::addRow("%s %s", qPrintable(id), qPrintable(flag))
                            << level << style << category << n << id << flag;
                        ++rows;
                    }
                }
            }
        }
        // 9 categories × 3 styles × 5 = 135 Novice rows, plus 81 each for Intermediate and
        // Advanced, gives 297 in all.
        QCOMPARE(rows, 297);
    }
    // clang-format on

    void everyCombination()
    {
        QFETCH(Level, level);
        QFETCH(Style, style);
        QFETCH(Category, category);
        QFETCH(int, number);
        QFETCH(QString, testId);
        QFETCH(QString, flag);
        menuProgram();
        // Selections add flags without clearing earlier ones, so the shared program's state is
        // reset here. Otherwise the previous row's flag would make the count below exceed one.
        practice() = PracticeState{};
        select(level, style, category, QString::number(number));
        QCOMPARE(practice().TestID, testId);
        int set = 0;
        // Every flag is scanned, not just the expected one. The count check then proves that the
        // selection set exactly the named flag and nothing else.
        for (int f = 0; f < StyleFlagCount; ++f) {
            if (practice().isSet(StyleFlag(f))) {
                ++set;
                QCOMPARE(styleFlagName(StyleFlag(f)), flag);
            }
        }
        QCOMPARE(set, 1);
    }

    // clang-format off
    void practiceNumberTexts_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("testId"); // empty: nothing selected
        QTest::newRow("leading zero") << Level::Novice << "01" << "nl1";
        QTest::newRow("blanks around") << Level::Novice << " 2 " << "nl2";
        // "3.0" and "+1" are accepted, while "1.5" is not, so the text is read as a number that
        // must be whole rather than matched as digits.
        QTest::newRow("point zero") << Level::Intermediate << "3.0" << "Intnl3";
        QTest::newRow("plus") << Level::Advanced << "+1" << "Advnl1";
        QTest::newRow("fraction") << Level::Novice << "1.5" << "";
        // The accepted range runs from 1 to 5 at Novice and from 1 to 3 at the upper levels, so 0,
        // 6 at Novice and 4 at Intermediate are rejected.
        QTest::newRow("zero") << Level::Novice << "0" << "";
        QTest::newRow("six at Novice") << Level::Novice << "6" << "";
        QTest::newRow("four at Intermediate") << Level::Intermediate << "4" << "";
        QTest::newRow("negative") << Level::Advanced << "-1" << "";
        QTest::newRow("letters") << Level::Novice << "abc" << "";
        QTest::newRow("digit and letter") << Level::Advanced << "1a" << "";
        QTest::newRow("blanks alone") << Level::Novice << "   " << "";
    }
    // clang-format on

    void practiceNumberTexts()
    {
        QFETCH(Level, level);
        QFETCH(QString, number);
        QFETCH(QString, testId);
        test::TestEnvironment env;
        // A rejected number must leave the earlier TestID in place. This marker shows whether
        // anything was written.
        practice().TestID = QStringLiteral("earlier");
        select(level, Style::All, Category::Letters, number);
        QCOMPARE(practice().TestID, testId.isEmpty() ? QStringLiteral("earlier") : testId);
        const bool anyFlag = std::any_of(practice().styleFlags.begin(), practice().styleFlags.end(),
                                         [](auto f) { return f == kTrue; });
        QCOMPARE(anyFlag, !testId.isEmpty());
        // isPracticeOfLevel must accept exactly the texts that the selection accepts, row for row.
        QCOMPARE(isPracticeOfLevel(number, level), !testId.isEmpty());
    }

    // A second selection sets its own flag and keeps the first, while TestID follows the latest
    // selection only.
    void selectionsAccumulateFlags()
    {
        test::TestEnvironment env;
        select(Level::Novice, Style::All, Category::Letters, QStringLiteral("1"));
        select(Level::Novice, Style::One, Category::Letters, QStringLiteral("2"));
        QVERIFY(practice().isSet(NovLetAll));
        QVERIFY(practice().isSet(NovLetOne));
        QCOMPARE(practice().TestID, QStringLiteral("nl2"));
    }

    void selectorByLevelAndCategory_data()
    {
        QTest::addColumn<std::optional<Level>>("level");
        QTest::addColumn<std::optional<Category>>("category");
        QTest::addColumn<Selector>("selector");
        const std::optional<Level> nov = Level::Novice;
        QTest::newRow("Novice Letters")
            << nov << std::optional(Category::Letters) << Selector::NoviceFirst;
        QTest::newRow("Novice U.S.Cities")
            << nov << std::optional(Category::USCities) << Selector::NoviceFirst;
        QTest::newRow("Novice U.S.States")
            << nov << std::optional(Category::USStates) << Selector::NoviceSecond;
        QTest::newRow("Novice People")
            << nov << std::optional(Category::People) << Selector::NoviceSecond;
        QTest::newRow("Intermediate") << std::optional(Level::Intermediate)
                                      << std::optional(Category::Numbers) << Selector::Intermediate;
        QTest::newRow("Advanced") << std::optional(Level::Advanced)
                                  << std::optional(Category::People) << Selector::Advanced;
        // When the category or the level is missing, the result falls back to NoviceFirst, even at
        // Advanced.
        QTest::newRow("Advanced without category")
            << std::optional(Level::Advanced) << std::optional<Category>() << Selector::NoviceFirst;
        QTest::newRow("no level") << std::optional<Level>() << std::optional(Category::People)
                                  << Selector::NoviceFirst;
    }

    void selectorByLevelAndCategory()
    {
        QFETCH(std::optional<Level>, level);
        QFETCH(std::optional<Category>, category);
        QFETCH(Selector, selector);
        QCOMPARE(selectorFor(level, category), selector);
    }

    // Every practice's identifier names that practice and no other.
    void practiceNamedRoundTrip_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("number");
        QSet<QString> identifiers;
        for (Level level : kLevels) {
            for (Category category : kCategories) {
                // practiceCount gives 5, 3 and 3 practices, so the 9 categories produce 9 × 11 =
                // 99 identifiers. A set of that size proves that no two practices share an
                // identifier.
                for (int n = 1; n <= practiceCount(level); ++n) {
                    const QString id = testIdentifier(level, category, n);
                    identifiers.insert(id);
                    QTest::newRow(qPrintable(id)) << id << level << category << n;
                }
            }
        }
        QCOMPARE(identifiers.size(), 99);
    }

    void practiceNamedRoundTrip()
    {
        QFETCH(QString, testId);
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(int, number);
        // The identifier must lead back to the very level, category and number it was built from.
        QCOMPARE(practiceNamed(testId), std::optional<PracticeRef>({level, category, number}));
    }

    void practiceNamedIsExact_data()
    {
        QTest::addColumn<QString>("testId");
        // The comparison is exact: case, blanks, out-of-range numbers and a code without its
        // number all fail to name a practice.
        QTest::newRow("capitals") << "NL1";
        QTest::newRow("leading blank") << " nl1";
        QTest::newRow("trailing blank") << "nl1 ";
        QTest::newRow("empty") << "";
        QTest::newRow("code alone") << "nl";
        QTest::newRow("practice 6 at Novice") << "nl6";
        QTest::newRow("practice 0") << "nn0";
        QTest::newRow("practice 4 at Intermediate") << "Intnl4";
        QTest::newRow("Novice code capitalised") << "Alpha1";
        QTest::newRow("Intermediate code in lower case") << "Intalpha1";
        QTest::newRow("Intermediate prefix in lower case") << "intnl1";
        QTest::newRow("Telephone code capitalised") << "AdvTel1";
    }

    void practiceNamedIsExact()
    {
        QFETCH(QString, testId);
        QCOMPARE(practiceNamed(testId), std::nullopt);
    }

    // A practice names itself within its own group only: the group's level and
    // one of its categories, the identifier compared exactly. Its items are
    // then the catalogue's list of that practice.
    void practiceNamedInAGroup_data()
    {
        QTest::addColumn<PracticeGroup>("group");
        QTest::addColumn<QString>("testId");
        QTest::addColumn<bool>("named");
        QTest::newRow("its group") << kNoviceFirst << "city2" << true;
        QTest::newRow("the other group") << kNoviceSecond << "city2" << false;
        QTest::newRow("first of the second group") << kNoviceSecond << "state1" << true;
        QTest::newRow("another level") << kNoviceFirst << "IntCity2" << false;
        QTest::newRow("no practice") << kNoviceFirst << "city9" << false;
        QTest::newRow("upper level, same code") << kIntermediate << "Intnl1" << true;
        QTest::newRow("capitals") << kNoviceFirst << "City2" << false;
        QTest::newRow("leading blank") << kNoviceFirst << " city2" << false;
        QTest::newRow("trailing blank") << kNoviceFirst << "city2 " << false;
        QTest::newRow("empty") << kNoviceFirst << "" << false;
        QTest::newRow("part of a level, its category") << kAdvancedWorld << "Advtel2" << true;
        QTest::newRow("part of a level, a category outside")
            << kAdvancedWorld << "AdvCity2" << false;
        QTest::newRow("its category at another level") << kAdvancedWorld << "tel2" << false;
    }

    void practiceNamedInAGroup()
    {
        QFETCH(PracticeGroup, group);
        QFETCH(QString, testId);
        QFETCH(bool, named);
        // practiceNamed and itemsNamed must agree on whether the identifier belongs to this group.
        const std::optional<PracticeRef> found = group.practiceNamed(testId);
        QCOMPARE(found.has_value(), named);
        const auto items = group.itemsNamed(testId);
        QCOMPARE(items.has_value(), named);
        if (named) {
            QCOMPARE(found, practiceNamed(testId));
            const auto list = catalogue::lookup(testId);
            QVERIFY(list);
            // Equal data pointers and sizes show that the group hands out the catalogue's own
            // elements for that practice, not an equal copy.
            QCOMPARE(items->data(), list->data());
            QCOMPARE(items->size(), list->size());
        }
    }

    // A group is the menu's choice when the chosen level is its level and the
    // chosen category one of its categories, while the menu is loaded and after
    // it has gone.
    void groupChosenInMenu_data()
    {
        QTest::addColumn<PracticeGroup>("group");
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("its level and first category")
            << kNoviceFirst << Level::Novice << Category::Letters << true;
        QTest::newRow("its level and last category")
            << kNoviceFirst << Level::Novice << Category::USCities << true;
        QTest::newRow("its level, a category outside")
            << kNoviceFirst << Level::Novice << Category::USStates << false;
        QTest::newRow("another level, its category")
            << kNoviceFirst << Level::Intermediate << Category::Letters << false;
        QTest::newRow("every category of its level")
            << kIntermediate << Level::Intermediate << Category::People << true;
        QTest::newRow("part of a level, its category")
            << kAdvancedWorld << Level::Advanced << Category::Telephone << true;
        QTest::newRow("part of a level, a category outside")
            << kAdvancedWorld << Level::Advanced << Category::USStates << false;
    }

    void groupChosenInMenu()
    {
        QFETCH(PracticeGroup, group);
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(bool, chosen);
        test::TestEnvironment env;
        // Only the level and the category are chosen here. Membership depends on the level and on
        // whether the category is one of the group's.
        test::chooseOptions(form<MenuWindow>.load(), level, category);
        QCOMPARE(group.isChosenInMenu(), chosen);
        // After the menu is unloaded the answer must stay the same, so the group reads the values
        // kept at unload rather than the controls, which are gone.
        form<MenuWindow>.unload();
        QCOMPARE(group.isChosenInMenu(), chosen);
    }
};

QTEST_MAIN(TestSelection)
#include "tst_testselection.moc"
