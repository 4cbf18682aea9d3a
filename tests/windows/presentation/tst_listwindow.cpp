/*
 * Checks the all-at-once presentation window, ListWindow, through Qt Test slots that each start
 * from a fresh test::TestEnvironment. The helpers in the anonymous namespace repeat the menu's Ok
 * path. showPractice records level, category and test identifier, may set a style flag, unloads
 * the menu and shows the window through form<ListWindow>. itemTexts and expectedTexts turn the
 * twenty item labels and the catalogue list into string lists that can be compared. The slots
 * cover the layout, which rows each level shows, which identifier and flag pairs fill the list,
 * and how Ok, Cancel, Shift keys and access keys move between the list, recall and menu windows.
 */
#include "menuchoices.h"
#include "metatypes.h"
#include "model/catalogue.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/recall/recallwindow.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>

using namespace quenzo;

namespace {

// Chooses level and category in the menu, gives the practice state a test
// identifier and a style flag, closes the menu and shows the all-at-once window,
// as the menu's Ok does.
ListWindow &showPractice(Level level, Category category, const QString &testId,
                         std::optional<StyleFlag> flag = std::nullopt)
{
    // The choices, identifier and flag are all in place before the window is shown, because
    // showing is when it reads them; okShowsRecallAndUnloads relies on a later show reading the
    // list anew.
    test::setChoicesAndTestId(level, category, testId);
    if (flag)
        practice().flag(*flag) = kTrue;
    // The menu goes first, so only the list window stays loaded, as after the menu's own Ok.
    form<MenuWindow>.unload();
    return form<ListWindow>.show();
}

// The chosen practice shown all at once.
ListWindow &showPractice(Level level, Category category, int number)
{
    // The identifier comes from the same triple the window is given, so Novice, Letters and 1 give
    // "nl1", which okShowsRecallAndUnloads compares against.
    return showPractice(level, category, testIdentifier(level, category, number),
                        styleFlag(level, category, Style::All));
}

// Rows a level uses, which is also the length of each practice list at that level.
int rowsOf(Level level)
{
    // Novice 10, Intermediate 15, anything else 20; listOfTheChosenPractice checks the catalogue
    // lists against these counts.
    return level == Level::Novice ? 10 : level == Level::Intermediate ? 15 : 20;
}

QStringList itemTexts(const ListWindow &window)
{
    QStringList texts;
    // All twenty labels are read whatever the level, so rows past the level's count must be empty
    // to compare equal.
    for (int k = 1; k <= 20; ++k)
        texts.append(window.itemLabel(k)->text());
    return texts;
}

// The list of a practice as the twenty item labels should show it.
QStringList expectedTexts(const QString &testId)
{
    // Twenty empty strings to start, so rows past the list's end, or every row when the lookup
    // finds nothing, stay empty as the window leaves them.
    QStringList texts(20);
    if (const auto list = catalogue::lookup(testId)) {
        // Catalogue items are numbered from 1, matching the label numbers.
        for (int k = 1; k <= static_cast<int>(list->size()); ++k)
            texts[k - 1] = catalogue::itemText(*list, k);
    }
    return texts;
}

} // namespace

// Each slot builds its own TestEnvironment first, so no slot sees windows or practice state left
// by another.
class TestListWindow : public QObject
{
    Q_OBJECT

private slots:
    void design()
    {
        test::TestEnvironment env;
        ListWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Memory Test"));
        QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.minimumSize() != window.maximumSize()); // sizable
        // The expected size is converted from twips, 7830 by 6540, at the environment's scale.
        QCOMPARE(window.size(), twips::toPixels(0, 0, 7830, 6540).size());
        QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 255, 192));
        QCOMPARE(window.instructionLabel->text(),
                 QStringLiteral("Please try to memorize the items shown below.When you are "
                                "confident that you can remember them all,click the Ok button."));
        QCOMPARE(window.okButton->text(), QStringLiteral("&Ok"));
        QCOMPARE(window.cancelButton->text(), QStringLiteral("&Cancel"));
        QCOMPARE(window.findChild<Shape *>(QStringLiteral("Shape1")), window.sheetShape);

        const QStringList itemNames{"lblone",       "lbltwo",      "lblthree",    "lblfour",
                                    "lblfive",      "lblsix",      "lblseven",    "lbleight",
                                    "lblnine",      "lblten",      "lbleleven",   "lbltwelve",
                                    "lblthirteen",  "lblfourteen", "lblfifteen",  "lblsixteen",
                                    "lblseventeen", "lbleighteen", "lblnineteen", "lbltwenty"};
        // Number labels have two naming schemes: rows 1 to 10 use Label with the row plus one, so
        // row 3 is "Label4", while rows 11 to 20 use lbl with the row, so row 12 is "lbl12".
        for (int k = 1; k <= 20; ++k) {
            const QString numberName = k <= 10 ? QStringLiteral("Label%1").arg(k + 1)
                                               : QStringLiteral("lbl%1").arg(k);
            QCOMPARE(window.findChild<QFrame *>(QStringLiteral("Picture%1").arg(k)),
                     window.numberPicture(k));
            QCOMPARE(window.findChild<Label *>(numberName), window.numberLabel(k));
            QCOMPARE(window.findChild<Label *>(itemNames.at(k - 1)), window.itemLabel(k));
            QCOMPARE(window.numberLabel(k)->text(), QString::number(k));
            QCOMPARE(window.itemLabel(k)->textFormat(), Qt::PlainText);
            // Item labels start blank and show plain text, so an item's characters are never read
            // as markup.
            QVERIFY(window.itemLabel(k)->text().isEmpty());
            // The right column's boxes are hidden until the level needs them.
            QCOMPARE(window.numberPicture(k)->isHidden(), k > 10);
        }
    }

    // Rows 1 to 10 fill the left column and 11 to 20 the right, each starting 1200 twips down with
    // 480 twips per row, so row 10 sits at 1200 + 9 × 480 = 5520; an item label stands 600 twips
    // right of its box.
    void rowPlaces_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("boxLeft");
        QTest::addColumn<int>("itemLeft");
        QTest::addColumn<int>("top");
        QTest::newRow("1") << 1 << 480 << 1080 << 1200;
        QTest::newRow("10") << 10 << 480 << 1080 << 5520;
        QTest::newRow("11") << 11 << 3840 << 4440 << 1200;
        QTest::newRow("20") << 20 << 3840 << 4440 << 5520;
    }

    void rowPlaces()
    {
        QFETCH(int, row);
        QFETCH(int, boxLeft);
        QFETCH(int, itemLeft);
        QFETCH(int, top);
        test::TestEnvironment env;
        ListWindow window;
        // Only the item label's position is checked, since its size is left to its text.
        QCOMPARE(window.numberPicture(row)->geometry(), twips::toPixels(boxLeft, top, 375, 255));
        QCOMPARE(window.itemLabel(row)->pos(), twips::toPixels(itemLeft, top, 0, 0).topLeft());
    }

    void rowsShownByLevel_data()
    {
        QTest::addColumn<Level>("level");
        QTest::newRow("Novice") << Level::Novice;
        QTest::newRow("Intermediate") << Level::Intermediate;
        QTest::newRow("Advanced") << Level::Advanced;
    }

    // Number boxes and numbers past the level's count are hidden, but item labels stay visible at
    // every level, empty where the list is shorter.
    void rowsShownByLevel()
    {
        QFETCH(Level, level);
        test::TestEnvironment env;
        ListWindow &window = showPractice(level, Category::Letters, 1);
        QVERIFY(window.isVisible());
        const int rows = rowsOf(level);
        for (int k = 1; k <= 20; ++k) {
            // isVisibleTo judges each control against the window alone, not against the screen.
            QCOMPARE(window.numberPicture(k)->isVisibleTo(&window), k <= rows);
            QCOMPARE(window.numberLabel(k)->isVisibleTo(&window), k <= rows);
            QVERIFY(window.itemLabel(k)->isVisibleTo(&window));
        }
    }

    void listOfTheChosenPractice_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("number");
        const struct
        {
            Level level;
            Category category;
            int number;
        } practices[] = {
            {Level::Novice, Category::Letters, 1},
            {Level::Novice, Category::USCities, 4},
            {Level::Novice, Category::Countries, 2},
            {Level::Novice, Category::People, 5},
            {Level::Intermediate, Category::Alphanumeric, 2},
            {Level::Intermediate, Category::WorldCities, 2},
            {Level::Intermediate, Category::People, 3},
            {Level::Advanced, Category::Letters, 1},
            {Level::Advanced, Category::USStates, 3},
            {Level::Advanced, Category::WorldCities, 1},
            {Level::Advanced, Category::Telephone, 2},
        };
        for (const auto &p : practices) {
            // Each row is named by its test identifier, so a failure names the practice.
            QTest::newRow(qPrintable(testIdentifier(p.level, p.category, p.number)))
                << p.level << p.category << p.number;
        }
    }

    void listOfTheChosenPractice()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(int, number);
        test::TestEnvironment env;
        ListWindow &window = showPractice(level, category, number);
        const QStringList expected = expectedTexts(testIdentifier(level, category, number));
        // The catalogue list must have exactly the level's count: an Intermediate list leaves 20 -
        // 15 = 5 empty rows.
        QCOMPARE(expected.count(QString()), 20 - rowsOf(level));
        QCOMPARE(itemTexts(window), expected);
    }

    // A list shows only for the practice chosen to be shown all at once, and
    // only through the display procedure of the chosen level and category group.
    void onlyTheChosenPracticeShows_data()
    {
        // Only the last two rows show a list. Each of them pairs a lower-case identifier with its
        // own all-at-once flag at the chosen level. Each hidden row breaks one part of that: no
        // flag, a timed flag, a flag of another category, capitals, a level mismatch, or a
        // category outside the chosen group.
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<QString>("testId");
        // The flag is optional so that a row can leave every style flag unset.
        QTest::addColumn<std::optional<StyleFlag>>("flag");
        QTest::addColumn<bool>("shown");
        const Level nov = Level::Novice;
        const Level in = Level::Intermediate;
        const Level adv = Level::Advanced;
        QTest::newRow("flag not set")
            << nov << Category::Letters << "nl1" << std::optional<StyleFlag>() << false;
        QTest::newRow("timed style's flag")
            << nov << Category::Letters << "nl1" << std::optional(NovLetOne) << false;
        QTest::newRow("another category's flag")
            << nov << Category::Letters << "nl1" << std::optional(NovNumAll) << false;
        QTest::newRow("identifier in capitals")
            << nov << Category::Letters << "NL1" << std::optional(NovLetAll) << false;
        QTest::newRow("Novice practice left over at Intermediate")
            << in << Category::Letters << "nl1" << std::optional(NovLetAll) << false;
        QTest::newRow("Novice practice left over at Advanced")
            << adv << Category::Letters << "nl1" << std::optional(NovLetAll) << false;
        QTest::newRow("Intermediate practice at Novice")
            << nov << Category::Letters << "Intnl1" << std::optional(IntLetAll) << false;
        QTest::newRow("Novice practice of the other group")
            << nov << Category::USStates << "nl1" << std::optional(NovLetAll) << false;
        QTest::newRow("Advanced practice of the other group")
            << adv << Category::People << "Advnl1" << std::optional(AdvLetAll) << false;
        QTest::newRow("practice of the same group")
            << nov << Category::Letters << "nn2" << std::optional(NovNumAll) << true;
        QTest::newRow("Intermediate practice of another category")
            << in << Category::Letters << "Intman2" << std::optional(IntManAll) << true;
    }

    void onlyTheChosenPracticeShows()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(QString, testId);
        QFETCH(std::optional<StyleFlag>, flag);
        QFETCH(bool, shown);
        test::TestEnvironment env;
        ListWindow &window = showPractice(level, category, testId, flag);
        // When nothing shows, all twenty labels stay empty, the state design checks after
        // construction.
        QCOMPARE(itemTexts(window), shown ? expectedTexts(testId) : QStringList(20));
    }

    void showsNoItemsBeforeAnyMenu()
    {
        test::TestEnvironment env;
        // Identifier and flag are set without any menu choice, so the window has no level or
        // category to read them through.
        practice().TestID = QStringLiteral("nl1");
        practice().flag(NovLetAll) = kTrue;
        ListWindow &window = form<ListWindow>.show();
        QVERIFY(window.isVisible());
        QCOMPARE(itemTexts(window), QStringList(20));
        // With no choice the rows keep the layout from construction: ten rows, right column
        // hidden.
        QVERIFY(window.numberPicture(10)->isVisibleTo(&window));
        QVERIFY(!window.numberPicture(11)->isVisibleTo(&window));
    }

    void okShowsRecallAndUnloads()
    {
        test::TestEnvironment env;
        // A QPointer turns null once the window object is deleted, which happens only after events
        // are processed.
        QPointer<ListWindow> window = &showPractice(Level::Novice, Category::Letters, 1);
        window->okButton->click();
        QVERIFY(form<RecallWindow>.isLoaded());
        QVERIFY(form<RecallWindow>.loaded()->isVisible());
        // Ok unloads the list window at once, before any events run.
        QVERIFY(!form<ListWindow>.isLoaded());
        test::TestEnvironment::processEvents();
        QVERIFY(!window);
        // Leaving for the recall window does not end the program.
        QCOMPARE(env.programEnds(), 0);

        // Shown again later, it reads the same list anew.
        ListWindow &again = form<ListWindow>.show();
        QCOMPARE(itemTexts(again), expectedTexts(QStringLiteral("nl1")));
    }

    void cancelReturnsToMenuAndClearsFlags()
    {
        test::TestEnvironment env;
        ListWindow &window = showPractice(Level::Intermediate, Category::Countries, 2);
        PracticeState &state = practice();
        // Item count, a timed flag and two correct marks are set by hand to show which parts of
        // the state Cancel clears and which it keeps.
        state.ItemCount = 15;
        state.flag(NovLetOne) = kTrue;
        state.Correct(1) = 1;
        state.Correct(20) = 1;

        window.cancelButton->click();
        QVERIFY(!form<ListWindow>.isLoaded());
        QVERIFY(form<MenuWindow>.isLoaded());
        QVERIFY(form<MenuWindow>.loaded()->isVisible());
        // The menu comes back with the last choices.
        QVERIFY(form<MenuWindow>.loaded()->intermediateOption->value());
        QVERIFY(form<MenuWindow>.loaded()->countriesOption->value());
        // Every style flag is false afterwards, including the all-at-once flag set by showPractice
        // and the timed flag set above.
        QCOMPARE(std::count(state.styleFlags.begin(), state.styleFlags.end(), kFalse),
                 std::ptrdiff_t(StyleFlagCount));
        QCOMPARE(std::count(state.correct.begin(), state.correct.end(), 0), std::ptrdiff_t(20));
        // The identifier and item count survive Cancel; "IntCount2" is the identifier for
        // Intermediate Countries 2.
        QCOMPARE(state.TestID, QStringLiteral("IntCount2"));
        QCOMPARE(state.ItemCount, std::int16_t(15));
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);
    }

    // Shift+O and Shift+C work only while the window itself has the focus.
    // clang-format off
    void keys_data()
    {
        // The focus column holds "window" or a button's object name, where Command1 is Ok and
        // Command3 is Cancel, as accessKeys shows.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Shift+O on the window") << "window" << int(Qt::Key_O) << shift << "ok";
        QTest::newRow("Shift+C on the window") << "window" << int(Qt::Key_C) << shift << "cancel";
        QTest::newRow("Shift+O on Ok") << "Command1" << int(Qt::Key_O) << shift << "none";
        QTest::newRow("Shift+C on Cancel") << "Command3" << int(Qt::Key_C) << shift << "none";
        // An extra Control modifier means the key is no longer Shift with a letter, so it does
        // nothing.
        QTest::newRow("Ctrl+Shift+O") << "window" << int(Qt::Key_O)
                                      << int(Qt::ShiftModifier | Qt::ControlModifier) << "none";
        QTest::newRow("Ctrl+Shift+C") << "window" << int(Qt::Key_C)
                                      << int(Qt::ShiftModifier | Qt::ControlModifier) << "none";
        QTest::newRow("O alone") << "window" << int(Qt::Key_O) << int(Qt::NoModifier) << "none";
        QTest::newRow("Shift+K") << "window" << int(Qt::Key_K) << shift << "none";
    }
    // clang-format on

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        test::TestEnvironment env;
        ListWindow &window = showPractice(Level::Novice, Category::Letters, 1);
        // The window must be active, or setFocus would not move the focus and the check below
        // would fail.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *target = focus == u"window" ? &window : window.findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Exactly one window is loaded afterwards: "none" leaves the list window, "ok" opens
        // recall and "cancel" returns to the menu.
        QCOMPARE(form<ListWindow>.isLoaded(), outcome == u"none");
        QCOMPARE(form<RecallWindow>.isLoaded(), outcome == u"ok");
        QCOMPARE(form<MenuWindow>.isLoaded(), outcome == u"cancel");
    }

    // The access keys Alt+O and Alt+C press their button whichever control has
    // the focus.
    void accessKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Alt+O on Cancel") << "Command3" << int(Qt::Key_O) << "Command1";
        QTest::newRow("Alt+C on Ok") << "Command1" << int(Qt::Key_C) << "Command3";
        QTest::newRow("Alt+C on the window") << "window" << int(Qt::Key_C) << "Command3";
    }

    // The button is only checked as held down, because an access key presses it at once and clicks
    // it later.
    void accessKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        test::TestEnvironment env;
        ListWindow &window = showPractice(Level::Novice, Category::Letters, 1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *target = focus == u"window" ? &window : window.findChild<QWidget *>(focus);
        target->setFocus();
        auto *button = window.findChild<QPushButton *>(pressed);
        QVERIFY(!button->isDown());
        QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
        QVERIFY(button->isDown());
    }
};

// Creates the application object and runs every slot of TestListWindow in order.
QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
