/*
 * Checks the timed presentation window, which the menu loads hidden and which shows a practice's
 * items one or two at a time, one step per tick of showTimer. Each slot drives it as the user
 * would. chooseInMenuAndPressOk makes the menu choices, sets the seconds box and presses Ok. tick
 * emits the timer's timeout by hand, so no real time passes. shown reads a label's caption and
 * hidden state into a Shown value that QCOMPARE can print through toString. The slots cover the
 * layout, the tick-by-tick timeline for every level and category, when a tick acts, how Ok sets
 * the interval, and the Ok, Reset, Cancel and keyboard paths.
 */
#include "menuchoices.h"
#include "metatypes.h"
#include "model/catalogue.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/recall/recallwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdint>

using namespace quenzo;

namespace {

// Indexed by the enum's integer value, so the order must follow Level; the names only label test
// rows.
const char *const kLevelNames[] = {"Novice", "Intermediate", "Advanced"};
// Indexed the same way by Category's integer value.
const char *const kCategoryNames[] = {"Letters",   "Numbers",   "Alphanumeric",
                                      "US cities", "US states", "World cities",
                                      "Countries", "Telephone", "People"};

// Chooses a practice in the menu as the user does and presses Ok.
void chooseInMenuAndPressOk(Level level, Category category, Style style, int number,
                            const QString &seconds = QStringLiteral("1"))
{
    // The practice number goes in as text, as the user would type it.
    MenuWindow &menu = test::menuReadyForOk(QString::number(number));
    test::chooseOptions(menu, level, style, category);
    // Only the seconds box of the chosen style is filled; Style::All touches neither.
    if (style == Style::One)
        menu.oneItemSecondsBox->setEditText(seconds);
    if (style == Style::Two)
        menu.twoItemsSecondsBox->setEditText(seconds);
    menu.okButton->click();
}

TimedWindow *timed()
{
    // Null while the form is not loaded, so callers that may hit that case test the pointer first.
    return form<TimedWindow>.loaded();
}

void tick(int times = 1)
{
    // Emitting timeout directly runs each tick at once, whatever the interval, and keeps the ticks
    // in the test's order.
    for (int i = 0; i < times; ++i)
        emit timed()->showTimer->timeout();
}

// A label as the window shows it: its caption and whether it is hidden.
struct Shown
{
    QString text;
    bool hidden = false;
    // Compares caption and hidden state together, so one QCOMPARE checks both.
    bool operator==(const Shown &) const = default;
};

Shown shown(const Label *label)
{
    return {label->text(), label->isHidden()};
}

// QTest uses this for failure messages, printing for example the caption B of a hidden label as
// "B" hidden.
char *toString(const Shown &s)
{
    return QTest::toString(QStringLiteral("\"%1\"%2").arg(s.text, s.hidden ? " hidden" : ""));
}

// A label the window has not touched: no caption and not hidden.
const Shown kEmpty{};

QString item(const QString &testId, int k)
{
    const auto items = catalogue::lookup(testId);
    // Items are numbered from 1; the assertion holds only in builds that keep Q_ASSERT.
    Q_ASSERT(items && k >= 1 && k <= static_cast<int>(items->size()));
    return catalogue::itemText(*items, k);
}

} // namespace

class TestTimedWindow : public QObject
{
    Q_OBJECT

private slots:
    void design()
    {
        test::TestEnvironment env;
        form<MenuWindow>.load(); // the menu's load loads the timed window hidden
        QVERIFY(form<TimedWindow>.isLoaded());
        TimedWindow &w = *timed();
        QCOMPARE(w.windowTitle(), QStringLiteral("Memory Test"));
        QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0, 128, 0));
        // The length is checked as well as a part of the text, so any change to the spacing in the
        // instruction is caught.
        QCOMPARE(w.instructionLabel->text().size(), 164);
        QVERIFY(w.instructionLabel->text().contains(QStringLiteral(
            "displayed.When you are confident that you can remember them  all ,click "
            "the Ok button .")));
        QCOMPARE(w.okButton->text(), QStringLiteral("&Ok"));
        QCOMPARE(w.resetButton->text(), QStringLiteral("&Reset"));
        QCOMPARE(w.cancelButton->text(), QStringLiteral("&Cancel"));
        // Tab order runs Ok, Cancel, Reset, not the order of the buttons on screen.
        QCOMPARE(w.okButton->nextInFocusChain(), w.cancelButton);
        QCOMPARE(w.cancelButton->nextInFocusChain(), w.resetButton);
        // No button is default, so Enter clicks none of them.
        for (const QPushButton *button : {w.okButton, w.resetButton, w.cancelButton})
            QVERIFY(!button->isDefault() && !button->autoDefault());
        for (const Label *label : {w.firstItemLabel, w.secondItemLabel}) {
            QCOMPARE(shown(label), kEmpty);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pointSizeF(), 13.5);
        }
        // Enabled with interval zero does not tick; allAtOnceLeavesTheHiddenWindowStill shows that
        // state stays still.
        QVERIFY(w.showTimer->isEnabled());
        QCOMPARE(w.showTimer->interval(), 0);
        QVERIFY(!w.isVisible());
    }

    void timeline_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<Style>("style");
        QTest::addColumn<int>("hidingTick");
        // Every level and category, so that every practice of the table reaches
        // its display procedure; the hiding tick by style and list length.
        for (Level level : kLevels) {
            // List length by level: 10, 15 or 20 items.
            const int items = level == Level::Novice ? 10 : level == Level::Intermediate ? 15 : 20;
            for (Category category : kCategories) {
                const QByteArray name = QByteArray(kLevelNames[static_cast<int>(level)]) + ' '
                                        + kCategoryNames[static_cast<int>(category)];
                // One at a time, ticks 1 to n show items 1 to n and tick n + 1 hides, so a Novice
                // list hides on tick 11.
                QTest::newRow(name + " one") << level << category << Style::One << items + 1;
                // Two at a time needs ceil(n / 2) showing ticks and one more to hide: 10 items
                // hide on tick 6, 15 on tick 9 (tick 8 shows item 15 alone) and 20 on tick 11.
                const int twoHides = items == 10 ? 6 : items == 15 ? 9 : 11;
                QTest::newRow(name + " two") << level << category << Style::Two << twoHides;
            }
        }
    }

    void timeline()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(Style, style);
        QFETCH(int, hidingTick);
        test::TestEnvironment env;
        // Stays within 1 to practiceCount(level) and varies with category; for example, category
        // index 7 with five practices gives 1 + 7 % 5 = 3.
        const int number = 1 + static_cast<int>(category) % practiceCount(level);
        chooseInMenuAndPressOk(level, category, style, number);
        const QString testId = testIdentifier(level, category, number);
        QCOMPARE(practice().TestID, testId);
        // Dereferences the lookup, so every chosen practice must be in the catalogue.
        const int count = static_cast<int>(catalogue::lookup(testId)->size());

        QVERIFY(timed() && timed()->isVisible());
        QCOMPARE(shown(timed()->firstItemLabel), kEmpty);
        QCOMPARE(shown(timed()->secondItemLabel), kEmpty);

        const int step = style == Style::One ? 1 : 2;
        // Three ticks past the hiding tick show that later ticks change nothing.
        for (int t = 1; t <= hidingTick + 3; ++t) {
            tick();
            // Tick t shows items (t - 1) * step + 1 onwards until the hiding tick,
            // which hides what the last showing tick left.
            const int first = (std::min(t, hidingTick - 1) - 1) * step + 1;
            const bool hidden = t >= hidingTick;
            QCOMPARE(shown(timed()->firstItemLabel), (Shown{item(testId, first), hidden}));
            if (style == Style::One)
                QCOMPARE(shown(timed()->secondItemLabel), kEmpty); // never touched
            else
                QCOMPARE(shown(timed()->secondItemLabel),
                         (Shown{first < count ? item(testId, first + 1) : QString(), hidden}));
        }
    }

    void gate_data()
    {
        QTest::addColumn<QString>("testId");
        QTest::addColumn<StyleFlag>("flag");
        QTest::addColumn<bool>("acts");
        // The menu chose Novice Letters one item at a time: the Novice Letters,
        // Numbers and Alphanumeric Characters display runs.
        QTest::newRow("its practice and flag") << "nl2" << NovLetOne << true;
        // A two-at-a-time flag also acts although the menu chose one at a time, since both are
        // timed flags of the same level and group.
        QTest::newRow("its practice, two-item flag") << "nl2" << NovLetTwo << true;
        QTest::newRow("case changed") << "Nl2" << NovLetOne << false;
        QTest::newRow("case changed, upper level") << "IntNl2" << IntLetOne << false;
        QTest::newRow("all-at-once flag") << "nl2" << NovLetAll << false;
        QTest::newRow("flag of another category") << "nl2" << NovNumTwo << false;
        QTest::newRow("flag of another level") << "nl2" << IntLetOne << false;
        QTest::newRow("practice of another procedure") << "city2" << NovCitOne << false;
        QTest::newRow("practice of another level") << "Intnl2" << IntLetOne << false;
        // An empty identifier never acts.
        QTest::newRow("no practice") << "" << NovLetOne << false;
    }

    void gate()
    {
        QFETCH(QString, testId);
        QFETCH(StyleFlag, flag);
        QFETCH(bool, acts);
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Novice, Category::Letters, Style::One, 2);
        // After Ok has stored its own state, the flags are cleared and the row's identifier and
        // flag are put in place, so only the row decides whether a tick acts.
        clearTestFlags();
        practice().TestID = testId;
        practice().flag(flag) = kTrue;

        tick();
        if (acts) {
            // When it acts, the first tick shows item 1 of the row's practice.
            QCOMPARE(timed()->firstItemLabel->text(), item(testId, 1));
            return;
        }
        // Twenty-five ticks in all, past the latest hiding tick in timeline_data, which is 21 for
        // Advanced one at a time.
        tick(24);
        QCOMPARE(shown(timed()->firstItemLabel), kEmpty);
        QCOMPARE(shown(timed()->secondItemLabel), kEmpty);
    }

    // A tick whose choices cannot be read ends there, and the timer ticks on.
    void tickWithUnreadableChoicesEndsSilently()
    {
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Novice, Category::Letters, Style::One, 2);
        // With the menu references gone, reading a choice throws, as the next line checks.
        menuRefs().reset();
        QVERIFY_THROWS_EXCEPTION(RuntimeError, isChosen(MenuNovice));
        tick(2);
        QCOMPARE(shown(timed()->firstItemLabel), kEmpty);
        // The exception ends only that tick: the window stays up, the timer keeps running and the
        // program goes on.
        QVERIFY(timed()->isVisible() && timed()->showTimer->isTicking());
        QCOMPARE(env.programEnds(), 0);
    }

    void menuOkStartsTheTimer_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("interval");
        for (Style style : {Style::One, Style::Two}) {
            const QByteArray name = style == Style::One ? "one " : "two ";
            // The seconds text becomes milliseconds; a leading blank or zero is accepted, so " 5"
            // and "05" both give 5000.
            QTest::newRow(name + "1") << style << "1" << 1000;
            QTest::newRow(name + "10") << style << "10" << 10000;
            QTest::newRow(name + "blank 5") << style << " 5" << 5000;
            QTest::newRow(name + "05") << style << "05" << 5000;
        }
    }

    void menuOkStartsTheTimer()
    {
        QFETCH(Style, style);
        QFETCH(QString, seconds);
        QFETCH(int, interval);
        test::TestEnvironment env;
        form<MenuWindow>.show();
        // Held to show that Ok reuses the window the menu loaded rather than loading another.
        QPointer<TimedWindow> loadedByMenu = timed();
        QVERIFY(loadedByMenu && !loadedByMenu->isVisible());

        chooseInMenuAndPressOk(Level::Intermediate, Category::Countries, style, 3, seconds);
        QVERIFY(!form<MenuWindow>.isLoaded());
        QCOMPARE(timed(), loadedByMenu.data());
        QVERIFY(timed()->isVisible());
        QCOMPARE(timed()->showTimer->interval(), interval);
        QVERIFY(timed()->showTimer->isTicking());
        QCOMPARE(shown(timed()->firstItemLabel), kEmpty);
        // Ok records the Intermediate list length of 15.
        QCOMPARE(practice().ItemCount, 15);
    }

    void allAtOnceLeavesTheHiddenWindowStill()
    {
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Novice, Category::Letters, Style::All, 1);
        QVERIFY(form<ListWindow>.isLoaded());
        // Choosing all at once opens the list window instead; the timed window keeps its loaded,
        // hidden, non-ticking state.
        QVERIFY(timed() && !timed()->isVisible());
        QCOMPARE(timed()->showTimer->interval(), 0);
        QVERIFY(!timed()->showTimer->isTicking());
    }

    void reset_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("ticksBefore");
        // Ten-item Novice lists: one at a time hides on tick 11, so 14 ticks is past the end; two
        // at a time hides on tick 6, so 9 is past it.
        QTest::newRow("one item, mid-list") << Style::One << "7" << 4;
        QTest::newRow("one item, after the end") << Style::One << "7" << 14;
        QTest::newRow("two items, mid-list") << Style::Two << "10" << 2;
        QTest::newRow("two items, after the end") << Style::Two << "10" << 9;
    }

    void reset()
    {
        QFETCH(Style, style);
        QFETCH(QString, seconds);
        QFETCH(int, ticksBefore);
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Novice, Category::People, style, 4, seconds);
        tick(ticksBefore);
        QPointer<TimedWindow> old = timed();

        // Reset swaps in a new timed window and does not pass through the menu.
        old->resetClick();
        QVERIFY(!form<MenuWindow>.isLoaded());
        QVERIFY(timed() && timed() != old.data());
        QVERIFY(timed()->isVisible());
        QCOMPARE(shown(timed()->firstItemLabel), kEmpty);
        QCOMPARE(shown(timed()->secondItemLabel), kEmpty);
        // The new window keeps the interval from the menu's seconds: "7" gives 7000.
        QCOMPARE(timed()->showTimer->interval(), seconds.toInt() * 1000);
        QVERIFY(timed()->showTimer->isTicking());
        QVERIFY(!old->isVisible());
        QVERIFY(!old->showTimer->isTicking());
        test::TestEnvironment::processEvents();
        // The old window object is gone only after events are processed.
        QVERIFY(!old);
        QCOMPARE(env.programEnds(), 0);

        // The new window starts again at item 1 of "man4", the Novice People 4 practice.
        tick();
        QCOMPARE(shown(timed()->firstItemLabel), (Shown{item("man4", 1), false}));
        QCOMPARE(timed()->secondItemLabel->text(),
                 style == Style::Two ? item("man4", 2) : QString());
    }

    void cancel()
    {
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Advanced, Category::Telephone, Style::Two, 2);
        tick(3);
        // A correct mark is set by hand to show that Cancel clears it.
        practice().Correct(4) = 1;
        QPointer<TimedWindow> old = timed();

        old->cancelClick();
        QVERIFY(test::isShown<MenuWindow>());
        // Cancel keeps the identifier but clears every style flag and correct mark, as the list
        // window's Cancel does.
        QCOMPARE(practice().TestID, QStringLiteral("Advtel2"));
        QVERIFY(std::all_of(practice().styleFlags.begin(), practice().styleFlags.end(),
                            [](std::int16_t f) { return f == 0; }));
        QVERIFY(std::all_of(practice().correct.begin(), practice().correct.end(),
                            [](std::int16_t f) { return f == 0; }));
        QVERIFY(!old->isLoaded() && !old->showTimer->isTicking());
        // The menu's load has the next timed window ready, hidden and still.
        QVERIFY(timed() && timed() != old.data() && !timed()->isVisible());
        QVERIFY(!timed()->showTimer->isTicking());
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);
    }

    void ok()
    {
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Novice, Category::USStates, Style::One, 5,
                               QStringLiteral("3"));
        tick(2);
        QPointer<TimedWindow> old = timed();

        old->okClick();
        QVERIFY(test::isShown<RecallWindow>());
        QVERIFY(!form<TimedWindow>.isLoaded());
        QVERIFY(!old->isVisible() && !old->showTimer->isTicking());
        // Unlike Cancel, Ok keeps both the identifier and the timed flag for the recall window.
        QCOMPARE(practice().TestID, QStringLiteral("state5"));
        QVERIFY(practice().isSet(NovStateOne));
        test::TestEnvironment::processEvents();
        QVERIFY(!old);
        QCOMPARE(env.programEnds(), 0);
    }

    // clang-format off
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // False leaves the focus on the Ok button, where activation puts it, as keys checks.
        QTest::addColumn<bool>("windowFocused");
        QTest::addColumn<QString>("goesTo"); // "ok", "reset", "cancel" or "" (stays)
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("Shift+O") << int(Qt::Key_O) << shift << true << "ok";
        QTest::newRow("Shift+R") << int(Qt::Key_R) << shift << true << "reset";
        QTest::newRow("Shift+C") << int(Qt::Key_C) << shift << true << "cancel";
        QTest::newRow("Shift+O on cmdOk") << int(Qt::Key_O) << shift << false << "";
        QTest::newRow("Shift+C on cmdOk") << int(Qt::Key_C) << shift << false << "";
        QTest::newRow("Ctrl+Shift+O") << int(Qt::Key_O) << (shift | Qt::ControlModifier) << true
                                      << "";
        QTest::newRow("O alone") << int(Qt::Key_O) << Qt::KeyboardModifiers() << true << "";
        QTest::newRow("Shift+K") << int(Qt::Key_K) << shift << true << "";
        // The access keys work wherever the focus is.
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << alt << true << "ok";
        QTest::newRow("Alt+R on cmdOk") << int(Qt::Key_R) << alt << false << "reset";
        QTest::newRow("Alt+C on cmdOk") << int(Qt::Key_C) << alt << false << "cancel";
        QTest::newRow("Alt+K") << int(Qt::Key_K) << alt << false << "";
    }
    // clang-format on

    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, windowFocused);
        QFETCH(QString, goesTo);
        test::TestEnvironment env;
        chooseInMenuAndPressOk(Level::Novice, Category::Numbers, Style::One, 1);
        QPointer<TimedWindow> window = timed();
        // The window must be active for the focus checks and key delivery to work.
        QApplication::setActiveWindow(window);
        if (windowFocused)
            window->setFocus();
        QCOMPARE(QApplication::focusWidget(),
                 windowFocused ? static_cast<QWidget *>(window.data()) : window->okButton);

        // The key goes to whichever widget has the focus, the window or the Ok button.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        // An access key presses its button at once and clicks it a moment later.
        if (!goesTo.isEmpty())
            QTRY_VERIFY(!window || !window->isLoaded());
        // No button may stay held down, whether or not the window is still there.
        QVERIFY(!window
                || !(window->okButton->isDown() || window->resetButton->isDown()
                     || window->cancelButton->isDown()));
        QCOMPARE(form<RecallWindow>.isLoaded(), goesTo == u"ok");
        QCOMPARE(form<MenuWindow>.isLoaded(), goesTo == u"cancel");
        // The window stays the loaded timed window only when the key does nothing; Reset replaces
        // it, and Ok and Cancel unload it.
        QCOMPARE(window && timed() == window.data(), goesTo.isEmpty());
        if (goesTo == u"reset")
            QVERIFY(timed() && timed()->isVisible());
    }
};

// Creates the application object and runs every slot of TestTimedWindow in order.
QTEST_MAIN(TestTimedWindow)
#include "tst_timedwindow.moc"
