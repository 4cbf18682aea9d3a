// The recall window: design, typing pipeline, focus moves, clock and buttons.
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
#include "windows/review/resultswindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <utility>

using namespace quenzo;

namespace {

// Chooses a practice in the menu and closes it, as its Ok does: the references
// keep the choices, TestID names the practice. The presentation window that
// the menu opens is then closed by its own Ok, as before the recall window.
void chooseAndCloseMenu(Level level, Category category, int number = 1, Style style = Style::All,
                        int seconds = 1)
{
    MenuWindow &menu = form<MenuWindow>.load();
    test::chooseOptions(menu, level, style, category);
    (style == Style::Two ? menu.twoItemsSecondsBox : menu.oneItemSecondsBox)
        ->setEditText(QString::number(seconds));
    form<MenuWindow>.unload();
    form<TimedWindow>.unload();
    practice().TestID = testIdentifier(level, category, number);
}

// Shows the recall window and makes it the active window, so that keys go to
// the box that has the focus.
RecallWindow &showRecall()
{
    RecallWindow &window = form<RecallWindow>.show();
    test::activate(window);
    return window;
}

// Types a text key by key into whichever widget has the focus.
void type(const QString &text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

int focusedBox(const RecallWindow &window)
{
    for (int k = 1; k <= 20; ++k) {
        if (window.focusWidget() == window.answerBox(k))
            return k;
    }
    return 0;
}

QString clockDigits()
{
    const RecallClock &c = practice().clock;
    return QStringLiteral("%1%2:%3%4")
        .arg(c.minTens)
        .arg(c.minUnits)
        .arg(c.secTens)
        .arg(c.secUnits);
}

void setClock(int minTens, int minUnits, int secTens, int secUnits)
{
    practice().clock = {std::int16_t(minTens), std::int16_t(minUnits), std::int16_t(secTens),
                        std::int16_t(secUnits)};
}

int boxesShown(const RecallWindow &window)
{
    int shown = 0;
    for (int k = 1; k <= 20; ++k) {
        if (window.answerBox(k)->isVisible() != window.answerNumberLabel(k)->isVisible())
            return -1;
        shown += window.answerBox(k)->isVisible() ? 1 : 0;
    }
    return shown;
}

} // namespace

class TestRecallWindow : public QObject
{
    Q_OBJECT

private slots:
    void design()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        RecallWindow &window = showRecall();

        QCOMPARE(window.windowTitle(), QString());
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 224, 192));
        QCOMPARE(window.clockCaption->text(), QStringLiteral("Time(mm:ss):"));
        QCOMPARE(window.checkTestButton->text(), QStringLiteral("&Check Test"));
        QCOMPARE(window.clearButton->text(), QStringLiteral("C&lear"));
        QCOMPARE(window.quitButton->text(), QStringLiteral("&Quit"));
        QCOMPARE(window.goBackButton->text(), QStringLiteral("&Go Back"));
        QVERIFY(!window.clearButton->isEnabled());
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(window.answerBox(k)->objectName(), QStringLiteral("Text%1").arg(k));
            QCOMPARE(window.answerNumberLabel(k)->text(), QStringLiteral("%1.").arg(k));
            QVERIFY(window.answerBox(k)->text().isEmpty());
        }
        QCOMPARE(QApplication::focusWidget(), window.answerBox(1));
        // The row numbers show whole, full stop included.
        for (int k = 1; k <= 20; ++k) {
            const Label *number = window.answerNumberLabel(k);
            QVERIFY2(number->fontMetrics().horizontalAdvance(number->text()) <= number->width(),
                     qPrintable(number->text()));
        }
        // An empty title would show the program's name in the title bar.
        const QString nativeTitle = window.windowHandle()->title();
        QVERIFY(!nativeTitle.isEmpty() && nativeTitle.trimmed().isEmpty());

        // The focus order: the boxes, then Check Test, Clear, Quit, Go Back.
        QList<QWidget *> order;
        for (QWidget *w = window.answerBox(1); order.size() < 24; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
        }
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(order.at(k - 1), window.answerBox(k));
        QCOMPARE(order.mid(20), (QList<QWidget *>{window.checkTestButton, window.clearButton,
                                                  window.quitButton, window.goBackButton}));

        QCOMPARE(window.clockLabel->text(), QStringLiteral("00:01"));
        QVERIFY(window.clockTimer->isEnabled());
        QCOMPARE(window.clockTimer->interval(), 1000);
    }

    void boxesByLevel_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("boxes");
        QTest::newRow("Novice") << Level::Novice << 10;
        QTest::newRow("Intermediate") << Level::Intermediate << 15;
        QTest::newRow("Advanced") << Level::Advanced << 20;
    }
    void boxesByLevel()
    {
        QFETCH(Level, level);
        QFETCH(int, boxes);
        test::TestEnvironment env;
        chooseAndCloseMenu(level, Category::Numbers);
        RecallWindow &window = showRecall();
        QCOMPARE(boxesShown(window), boxes);
    }

    // Each keystroke converts the box's text and leaves the caret at its end,
    // wherever it was typed; Numbers and Telephone Numbers are left as typed.
    // clang-format off
    void conversionAndCaret_data()
    {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");

        QTest::newRow("letters") << Category::Letters << "" << 0 << "q" << "Q" << 1;
        QTest::newRow("alphanumeric") << Category::Alphanumeric << "" << 0 << "e" << "E" << 1;
        QTest::newRow("city small") << Category::USCities << "" << 0 << "new york" << "New York" << 8;
        QTest::newRow("city capitals") << Category::USCities << "" << 0 << "NEW YORK" << "New York"
                                       << 8;
        QTest::newRow("city middle, case changed")
            << Category::USCities << "New Yrk" << 5 << "O" << "New York" << 8;
        QTest::newRow("city middle, case kept")
            << Category::USCities << "New Yrk" << 5 << "o" << "New York" << 8;
        QTest::newRow("people") << Category::People << "" << 0 << "aLMA" << "Alma" << 4;
        QTest::newRow("numbers middle") << Category::Numbers << "12" << 1 << "5" << "152" << 2;
        QTest::newRow("numbers letter") << Category::Numbers << "" << 0 << "x" << "x" << 1;
        QTest::newRow("telephone middle")
            << Category::Telephone << "206583" << 3 << "-" << "206-583" << 4;
    }
    // clang-format on
    void conversionAndCaret()
    {
        QFETCH(Category, category);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        test::TestEnvironment env;
        // Intermediate Practice 3, whose first items none of the texts complete.
        chooseAndCloseMenu(Level::Intermediate, category, 3);
        RecallWindow &window = showRecall();
        QLineEdit *box = window.answerBox(1);
        box->setText(before);
        box->setCursorPosition(caret);
        QTest::keyClicks(box, keys);
        QCOMPARE(box->text(), after);
        QCOMPARE(box->cursorPosition(), caretAfter);
        QVERIFY(!box->hasSelectedText());
    }

    // A keystroke whose conversion changes the text raises the box's change a
    // second time, inside the write; the focus moves once all the same.
    void nestedChangeMovesTheFocusOnce_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<QStringList>("changes");
        // The nested change reaches the spy first: it happens inside the
        // window's handling of the first one.
        QTest::newRow("small letter") << 'e' << QStringList{"E", "e"};
        QTest::newRow("capital") << 'E' << QStringList{"E"};
    }
    void nestedChangeMovesTheFocusOnce()
    {
        QFETCH(char, key);
        QFETCH(QStringList, changes);
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        RecallWindow &window = showRecall();
        QSignalSpy textChanges(window.answerBox(1), &QLineEdit::textChanged);
        QSignalSpy focusChanges(qApp, &QApplication::focusChanged);

        QTest::keyClick(window.answerBox(1), key);

        QStringList seen;
        for (const QList<QVariant> &change : std::as_const(textChanges))
            seen << change.at(0).toString();
        QCOMPARE(seen, changes);
        QCOMPARE(focusChanges.size(), 1);
        QCOMPARE(QApplication::focusWidget(), window.answerBox(2));
        QCOMPARE(window.answerBox(1)->text(), QStringLiteral("E"));
        QCOMPARE(window.boxNumber(), 1);
        QCOMPARE(window.currentBox(), window.answerBox(1));
        QCOMPARE(window.entryLength(), 1);
    }

    // Typing a whole practice, key by key, from box 1: the focus moves on as
    // each entry completes and stays in the level's last box.
    // clang-format off
    void typingAWholePractice_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("smallLetters");
        QTest::newRow("Novice cities") << Level::Novice << Category::USCities << 4 << true;
        QTest::newRow("Novice telephone") << Level::Novice << Category::Telephone << 2 << false;
        QTest::newRow("Novice alphanumeric") << Level::Novice << Category::Alphanumeric << 5 << true;
        QTest::newRow("Intermediate letters") << Level::Intermediate << Category::Letters << 1
                                              << true;
        QTest::newRow("Intermediate countries") << Level::Intermediate << Category::Countries << 2
                                                << true;
        QTest::newRow("Advanced people") << Level::Advanced << Category::People << 1 << false;
        QTest::newRow("Advanced numbers") << Level::Advanced << Category::Numbers << 3 << false;
    }
    // clang-format on
    void typingAWholePractice()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        QFETCH(int, number);
        QFETCH(bool, smallLetters);
        test::TestEnvironment env;
        chooseAndCloseMenu(level, category, number);
        RecallWindow &window = showRecall();
        const auto items = *catalogue::lookup(practice().TestID);
        const int count = int(items.size());
        for (int k = 1; k <= count; ++k) {
            QCOMPARE(focusedBox(window), k);
            const QString item = catalogue::itemText(items, k);
            type(smallLetters ? item.toLower() : item.toUpper());
            QCOMPARE(focusedBox(window), std::min(k + 1, count));
        }
        for (int k = 1; k <= count; ++k)
            QCOMPARE(window.answerBox(k)->text(), catalogue::itemText(items, k));
        // Typing on in the last box keeps it.
        type(QStringLiteral("9"));
        QCOMPARE(focusedBox(window), count);
    }

    // A length entry moves on only at exactly its length: going back into a
    // filled box and typing on keeps the focus there; deleting back to the
    // length moves it on.
    void lengthEntryMovesOnOnlyAtItsLength()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Intermediate, Category::Letters);
        RecallWindow &window = showRecall();
        window.answerBox(4)->setFocus();
        type(QStringLiteral("x"));
        QCOMPARE(focusedBox(window), 4);
        type(QStringLiteral("y"));
        QCOMPARE(focusedBox(window), 5);
        QCOMPARE(window.answerBox(4)->text(), QStringLiteral("XY"));

        window.answerBox(4)->setFocus();
        type(QStringLiteral("z"));
        QCOMPARE(window.answerBox(4)->text(), QStringLiteral("XYZ"));
        QCOMPARE(focusedBox(window), 4);
        QTest::keyClick(window.answerBox(4), Qt::Key_Backspace);
        QCOMPARE(focusedBox(window), 5);
    }

    // The list test sees the converted text, and only the box of the item's
    // own position.
    void listEntryMovesOnAtItsOwnPosition()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Intermediate, Category::USCities, 1);
        RecallWindow &window = showRecall();
        window.answerBox(3)->setFocus();
        type(QStringLiteral("dallas"));
        QCOMPARE(focusedBox(window), 3);
        window.answerBox(2)->setFocus();
        type(QStringLiteral("dallas"));
        QCOMPARE(window.answerBox(2)->text(), QStringLiteral("Dallas"));
        QCOMPARE(focusedBox(window), 3);
    }

    void lastBoxKeepsTheFocus_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("last");
        QTest::newRow("Novice") << Level::Novice << 10;
        QTest::newRow("Intermediate") << Level::Intermediate << 15;
        QTest::newRow("Advanced") << Level::Advanced << 20;
    }
    void lastBoxKeepsTheFocus()
    {
        QFETCH(Level, level);
        QFETCH(int, last);
        test::TestEnvironment env;
        chooseAndCloseMenu(level, Category::Telephone);
        RecallWindow &window = showRecall();
        for (int k : {last - 1, last}) {
            window.answerBox(k)->setFocus();
            type(QStringLiteral("555-555-5555"));
            QCOMPARE(focusedBox(window), std::min(k + 1, last));
        }
        QVERIFY(QApplication::focusWidget() == window.answerBox(last));
    }

    void clockAtLoadAndFirstTick()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        setClock(4, 5, 3, 2); // from an earlier practice
        RecallWindow &window = showRecall();
        QCOMPARE(window.clockLabel->text(), QStringLiteral("00:01"));
        QCOMPARE(clockDigits(), QStringLiteral("00:01"));
        window.clockTick();
        QCOMPARE(window.clockLabel->text(), QStringLiteral("00:02"));
    }

    void clockTick_data()
    {
        QTest::addColumn<QList<int>>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("second") << QList<int>{0, 3, 2, 6} << "03:27";
        QTest::newRow("tens of seconds") << QList<int>{0, 0, 0, 9} << "00:10";
        QTest::newRow("tens of seconds at minute 9") << QList<int>{0, 9, 1, 9} << "09:20";
        QTest::newRow("minute") << QList<int>{0, 0, 5, 9} << "01:00";
        QTest::newRow("ten minutes") << QList<int>{0, 9, 5, 9} << "10:00";
        QTest::newRow("twenty minutes") << QList<int>{1, 9, 5, 9} << "20:00";
        QTest::newRow("an hour") << QList<int>{5, 9, 5, 9} << "60:00";
    }
    void clockTick()
    {
        QFETCH(QList<int>, from);
        QFETCH(QString, to);
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        RecallWindow &window = showRecall();
        setClock(from[0], from[1], from[2], from[3]);
        window.clockTick();
        QCOMPARE(clockDigits(), to);
        QCOMPARE(window.clockLabel->text(), to);
    }

    void clockHoldsAtAnHour()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        RecallWindow &window = showRecall();
        setClock(5, 9, 5, 9);
        for (int i = 0; i < 3; ++i)
            window.clockTick();
        QCOMPARE(clockDigits(), QStringLiteral("60:00"));
        QCOMPARE(window.clockLabel->text(), QStringLiteral("60:00"));
        QVERIFY(window.clockTimer->isEnabled());
    }

    // Check Test stops the clock, shows the review window and unloads the
    // recall window; the digits keep the time reached.
    void checkTestStopsTheClock()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        QPointer<RecallWindow> window = &showRecall();
        setClock(0, 3, 2, 7);
        window->answerBox(1)->setText(QStringLiteral("E"));
        QTest::mouseClick(window->checkTestButton, Qt::LeftButton);
        QVERIFY(!window->clockTimer->isEnabled());
        QVERIFY(!form<RecallWindow>.isLoaded());
        QVERIFY(form<ResultsWindow>.isLoaded());
        QVERIFY(form<ResultsWindow>.loaded()->isVisible());
        // The review is handed what the boxes held.
        QCOMPARE(form<ResultsWindow>.loaded()->answerLabel(1)->text(), QStringLiteral("E"));
        test::TestEnvironment::processEvents();
        QVERIFY(!window);
        QCOMPARE(clockDigits(), QStringLiteral("03:27"));
        QCOMPARE(env.programEnds(), 0);
    }

    // Check Test hands the review what every box holds: the review shows each
    // answer and marks it against the item of its own position.
    void checkTestHandsTheAnswersToTheReview_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<Category>("category");
        QTest::newRow("Novice") << Level::Novice << Category::Telephone;
        QTest::newRow("Intermediate") << Level::Intermediate << Category::Countries;
        QTest::newRow("Advanced") << Level::Advanced << Category::People;
    }

    void checkTestHandsTheAnswersToTheReview()
    {
        QFETCH(Level, level);
        QFETCH(Category, category);
        test::TestEnvironment env;
        chooseAndCloseMenu(level, category);
        QPointer<RecallWindow> window = &showRecall();
        const auto items = *catalogue::lookup(practice().TestID);
        const int count = int(items.size());
        // Odd positions hold their own item, even ones the item of the next.
        QStringList typed;
        for (int k = 1; k <= count; ++k)
            typed << catalogue::itemText(items, k % 2 == 1 ? k : k % count + 1);
        for (int k = 1; k <= count; ++k)
            window->answerBox(k)->setText(typed.at(k - 1));

        QTest::mouseClick(window->checkTestButton, Qt::LeftButton);

        QVERIFY(form<ResultsWindow>.isLoaded());
        const ResultsWindow &review = *form<ResultsWindow>.loaded();
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(review.answerLabel(k)->text(), typed.value(k - 1));
            QCOMPARE(practice().Correct(k), k <= count ? k % 2 : 0);
        }
    }

    // Clear empties the boxes of the level (and only those), leaves Clear
    // disabled and the focus in box 1; the clock runs on.
    void clearAtEachLevel_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("last");
        QTest::newRow("Novice") << Level::Novice << 10;
        QTest::newRow("Intermediate") << Level::Intermediate << 15;
        QTest::newRow("Advanced") << Level::Advanced << 20;
    }
    void clearAtEachLevel()
    {
        QFETCH(Level, level);
        QFETCH(int, last);
        test::TestEnvironment env;
        chooseAndCloseMenu(level, Category::Numbers);
        RecallWindow &window = showRecall();
        for (int k = 1; k <= 20; ++k)
            window.answerBox(k)->setText(QStringLiteral("12345"));
        QVERIFY(window.clearButton->isEnabled());
        window.answerBox(7)->setFocus();

        QTest::mouseClick(window.clearButton, Qt::LeftButton);

        for (int k = 1; k <= 20; ++k)
            QCOMPARE(window.answerBox(k)->text().isEmpty(), k <= last);
        QVERIFY(!window.clearButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window.answerBox(1));
        QVERIFY(window.clockTimer->isEnabled());
        QVERIFY(form<RecallWindow>.isLoaded());
    }

    void onlyBoxOneEnablesClear()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Advanced, Category::Numbers);
        RecallWindow &window = showRecall();
        for (int k = 2; k <= 20; ++k)
            window.answerBox(k)->setText(QStringLiteral("1"));
        QVERIFY(!window.clearButton->isEnabled());
        window.answerBox(1)->setText(QStringLiteral("1"));
        QVERIFY(window.clearButton->isEnabled());
    }

    void quitReturnsToTheMenu()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Advanced, Category::People);
        practice().flag(AdvManAll) = kTrue;
        practice().Correct(5) = 1;
        const QString testId = practice().TestID;
        RecallWindow &window = showRecall();
        QTest::mouseClick(window.quitButton, Qt::LeftButton);
        QVERIFY(!form<RecallWindow>.isLoaded());
        QVERIFY(form<MenuWindow>.isLoaded());
        QVERIFY(form<MenuWindow>.loaded()->isVisible());
        QVERIFY(std::all_of(practice().styleFlags.begin(), practice().styleFlags.end(),
                            [](std::int16_t f) { return f == 0; }));
        QVERIFY(std::all_of(practice().correct.begin(), practice().correct.end(),
                            [](std::int16_t f) { return f == 0; }));
        QCOMPARE(practice().TestID, testId);
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);
    }

    // Go Back shows the presentation window of the chosen style again: a timed
    // one at the interval of the chosen seconds, without the menu.
    void goBack_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<int>("seconds");
        QTest::newRow("all at once") << Style::All << 0;
        QTest::newRow("one item every 3 seconds") << Style::One << 3;
        QTest::newRow("two items every 7 seconds") << Style::Two << 7;
    }
    void goBack()
    {
        QFETCH(Style, style);
        QFETCH(int, seconds);
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Countries, 2, style, std::max(seconds, 1));
        QVERIFY(!form<TimedWindow>.isLoaded());
        RecallWindow &window = showRecall();
        window.answerBox(1)->setText(QStringLiteral("Typed"));

        QTest::mouseClick(window.goBackButton, Qt::LeftButton);

        QVERIFY(!form<RecallWindow>.isLoaded());
        QVERIFY(!form<MenuWindow>.isLoaded());
        if (style == Style::All) {
            QVERIFY(test::isShown<ListWindow>());
            QVERIFY(!form<TimedWindow>.isLoaded());
        } else {
            QVERIFY(test::isShown<TimedWindow>());
            QCOMPARE(form<TimedWindow>.loaded()->showTimer->interval(), seconds * 1000);
            QVERIFY(!form<ListWindow>.isLoaded());
        }
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);

        // The next recall window starts afresh.
        form<ListWindow>.unload();
        form<TimedWindow>.unload();
        RecallWindow &again = showRecall();
        QVERIFY(again.answerBox(1)->text().isEmpty());
        QCOMPARE(again.clockLabel->text(), QStringLiteral("00:01"));
    }

    // Shift+letter works while the window itself has the focus, Shift+L also
    // while Clear is disabled; in a box the key is typed.
    // clang-format off
    void shiftKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("outcome");
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("Shift+C") << int(Qt::Key_C) << shift << "frmcheckanswer";
        QTest::newRow("Shift+Q") << int(Qt::Key_Q) << shift << "frmMenu";
        QTest::newRow("Shift+G") << int(Qt::Key_G) << shift << "FrmMemExercise";
        QTest::newRow("Shift+L") << int(Qt::Key_L) << shift << "cleared";
        QTest::newRow("Ctrl+Shift+Q") << int(Qt::Key_Q) << (shift | Qt::ControlModifier)
                                      << "nothing";
        QTest::newRow("Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers() << "nothing";
        QTest::newRow("Shift+X") << int(Qt::Key_X) << shift << "nothing";
    }
    // clang-format on
    void shiftKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, outcome);
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Numbers);
        RecallWindow &window = showRecall();
        window.answerBox(2)->setText(QStringLiteral("5"));
        QVERIFY(!window.clearButton->isEnabled());

        // In a box the key is the box's.
        QTest::keyClick(window.answerBox(3), Qt::Key(key), modifiers);
        QVERIFY(form<RecallWindow>.isLoaded());
        QCOMPARE(window.answerBox(2)->text(), QStringLiteral("5"));

        QApplication::focusWidget()->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(&window, Qt::Key(key), modifiers);
        if (outcome == u"nothing" || outcome == u"cleared") {
            QVERIFY(form<RecallWindow>.isLoaded());
            QCOMPARE(window.answerBox(2)->text().isEmpty(), outcome == u"cleared");
        } else {
            QVERIFY(!form<RecallWindow>.isLoaded());
            const QList<Form *> loaded = Forms::loaded();
            QVERIFY(std::any_of(loaded.begin(), loaded.end(), [&](Form *f) {
                return f->objectName() == outcome && f->isVisible();
            }));
        }
    }

    // The buttons' access keys work from a box; an Alt key that no button
    // takes does nothing, and never types its letter into the box: Alt+L while
    // Clear is disabled, Alt+X. Nor does a Meta key. AltGr types: Ctrl+Alt on
    // some systems, the group switch on others.
    // clang-format off
    void accessKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("clearEnabled");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("outcome"); // a window's name, "cleared", "typed" or "nothing"
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("Alt+C") << int(Qt::Key_C) << alt << false << "" << "frmcheckanswer";
        QTest::newRow("Alt+G") << int(Qt::Key_G) << alt << false << "" << "FrmMemExercise";
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << alt << false << "" << "frmMenu";
        QTest::newRow("Alt+L, Clear enabled") << int(Qt::Key_L) << alt << true << "" << "cleared";
        QTest::newRow("Alt+L, Clear disabled") << int(Qt::Key_L) << alt << false << ""
                                               << "nothing";
        QTest::newRow("Alt+X") << int(Qt::Key_X) << alt << true << "" << "nothing";
        QTest::newRow("Alt+Shift+X") << int(Qt::Key_X) << (alt | Qt::ShiftModifier) << false << ""
                                     << "nothing";
        QTest::newRow("Alt+5") << int(Qt::Key_5) << alt << false << "" << "nothing";
        QTest::newRow("Ctrl+Alt+X") << int(Qt::Key_X) << (alt | Qt::ControlModifier) << false
                                    << "X" << "typed";
        const Qt::KeyboardModifiers meta = Qt::MetaModifier;
        QTest::newRow("Meta+X") << int(Qt::Key_X) << meta << true << "" << "nothing";
        QTest::newRow("Meta+Shift+X") << int(Qt::Key_X) << (meta | Qt::ShiftModifier) << false
                                      << "" << "nothing";
        QTest::newRow("Meta+C") << int(Qt::Key_C) << meta << false << "" << "nothing";
        QTest::newRow("group switch @") << int(Qt::Key_At) << Qt::KeyboardModifiers(
                                               Qt::GroupSwitchModifier) << false << "@" << "typed";
    }
    // clang-format on
    void accessKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, clearEnabled);
        QFETCH(QString, boxText);
        QFETCH(QString, outcome);
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        RecallWindow &window = showRecall();
        if (clearEnabled)
            window.answerBox(1)->setText(QStringLiteral("Q"));
        QCOMPARE(window.clearButton->isEnabled(), clearEnabled);
        QLineEdit *box = window.answerBox(3);
        box->setFocus();

        QTest::keyClick(box, Qt::Key(key), modifiers);

        QCOMPARE(box->text(), boxText);
        const QList<QPushButton *> buttons{window.checkTestButton, window.clearButton,
                                           window.quitButton, window.goBackButton};
        if (outcome == u"nothing" || outcome == u"typed") {
            // No button took the key (a button's access key presses it at once).
            for (const QPushButton *button : buttons)
                QVERIFY(!button->isDown());
            QVERIFY(form<RecallWindow>.isLoaded());
            if (outcome == u"nothing")
                QCOMPARE(QApplication::focusWidget(), box);
            return;
        }
        if (outcome == u"cleared") {
            QTRY_VERIFY(!window.clearButton->isEnabled());
            QCOMPARE(window.answerBox(1)->text(), QString());
            QCOMPARE(QApplication::focusWidget(), window.answerBox(1));
            QVERIFY(form<RecallWindow>.isLoaded());
            return;
        }
        QTRY_VERIFY(!form<RecallWindow>.isLoaded());
        const QList<Form *> loaded = Forms::loaded();
        QVERIFY(std::any_of(loaded.begin(), loaded.end(),
                            [&](Form *f) { return f->objectName() == outcome && f->isVisible(); }));
    }

    // A box takes a text of any length, written or pasted, beyond the line
    // edit's usual limit of 32767 characters.
    void boxesHaveNoLengthLimit()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Numbers);
        RecallWindow &window = showRecall();
        const QString digits(100000, u'7');
        window.answerBox(1)->setText(digits);
        QCOMPARE(window.answerBox(1)->text(), digits);

        QApplication::clipboard()->setText(digits + u'8');
        QLineEdit *box = window.answerBox(2);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), digits + u'8');
    }

    // The close box unloads the window; with no visible window left the
    // program ends.
    void closeBoxEndsTheProgram()
    {
        test::TestEnvironment env;
        chooseAndCloseMenu(Level::Novice, Category::Letters);
        form<TimedWindow>.load(); // loaded hidden, as the menu leaves it
        RecallWindow &window = showRecall();
        window.close();
        QVERIFY(!form<RecallWindow>.isLoaded());
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
    }

    // With no menu ever loaded the references cannot be read: typing still
    // works, as typed, and nothing escapes the handlers.
    void unboundMenuReferences()
    {
        test::TestEnvironment env;
        RecallWindow &window = showRecall();
        QCOMPARE(boxesShown(window), 10);
        QTest::keyClicks(window.answerBox(1), QStringLiteral("ab"));
        QCOMPARE(window.answerBox(1)->text(), QStringLiteral("ab"));
        QCOMPARE(focusedBox(window), 1);
        QVERIFY(window.clearButton->isEnabled());
    }
};

QTEST_MAIN(TestRecallWindow)
#include "tst_recallwindow.moc"
