/*
 * Checks the details window of a review: its design captions, its grid lines, its resizing, and
 * the eleven value rows it fills from the menu choices, the correct flags and the recall clock.
 * Most tests set the menu through chooseInMenu, which loads and then unloads it, then set the
 * flags and clock in the shared practice state, and only then show the window. That order matters
 * because a loaded window keeps the rows it wrote until it is exited. The last tests check that a
 * close box ends the program only when no visible window is left, and only once events have run.
 */
#include "menuchoices.h"
#include "model/practice.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/review/detailswindow.h"
#include "windows/review/resultswindow.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTest>

#include <cstdint>

using namespace quenzo;

namespace {

// What the user chose in the menu before Ok.
struct MenuChoice
{
    // These defaults give a Novice, all-at-once Letters practice number 1, which the data rows
    // below change one field at a time.
    QString name = QStringLiteral("Ann");
    QString age = QStringLiteral("30");
    Level level = Level::Novice;
    Style style = Style::All;
    QString oneSeconds = QStringLiteral("1");
    QString twoSeconds = QStringLiteral("1");
    Category category = Category::Letters;
    QString practiceNo = QStringLiteral("1");
};

} // namespace

// Declaring the metatype lets a whole MenuChoice be a QTest data column, filled with << and read
// back with QFETCH.
Q_DECLARE_METATYPE(MenuChoice)

namespace {

// Makes the choices in the menu and closes it, as Ok leaves the references.
void chooseInMenu(const MenuChoice &choice)
{
    MenuWindow &menu = form<MenuWindow>.load();
    menu.nameBox->setText(choice.name);
    menu.ageBox->setEditText(choice.age);
    test::chooseOptions(menu, choice.level, choice.style, choice.category);
    menu.practiceNumberBox->setEditText(choice.practiceNo);
    {
        // The menu puts seconds that are not a whole number from 1 to 10 right
        // as they are typed; these go in as they are, to see how the details
        // window takes them.
        const QSignalBlocker one(menu.oneItemSecondsBox);
        // Both boxes stay blocked only until the closing brace, so they signal again before the
        // menu is unloaded.
        const QSignalBlocker two(menu.twoItemsSecondsBox);
        menu.oneItemSecondsBox->setEditText(choice.oneSeconds);
        menu.twoItemsSecondsBox->setEditText(choice.twoSeconds);
    }
    // The details window still shows these choices after this unload, so they outlive the menu
    // window.
    form<MenuWindow>.unload();
}

// Sets the Correct flags of positions 1 to count, and leaves every higher position as it was.
void setCorrect(int count)
{
    for (int k = 1; k <= count; ++k)
        practice().Correct(k) = 1;
}

// The recall clock as "mm:ss".
void setClock(const QString &time)
{
    // The text must be exactly "mm:ss": characters 0, 1, 3 and 4 are the digits, and the colon at
    // 2 is skipped. For example, "01:20" stores 0, 1, 2 and 0.
    RecallClock &clock = practice().clock;
    clock.minTens = static_cast<std::int16_t>(time.at(0).digitValue());
    clock.minUnits = static_cast<std::int16_t>(time.at(1).digitValue());
    clock.secTens = static_cast<std::int16_t>(time.at(3).digitValue());
    clock.secUnits = static_cast<std::int16_t>(time.at(4).digitValue());
}

// The value column, top to bottom.
QStringList valueRows(const DetailsWindow &window)
{
    // The order matches the captions checked in design(), so index 5 is the category row and index
    // 6 is the score row.
    QStringList rows;
    for (const Label *label :
         {window.nameLabel, window.ageLabel, window.levelLabel, window.practiceStyleLabel,
          window.practiceNumberLabel, window.categoryLabel, window.scoreLabel, window.percentLabel,
          window.timeTakenLabel, window.performanceLabel, window.suggestionLabel})
        rows << label->text();
    return rows;
}

// The window reads the practice state when it is shown, so the menu, flags and clock must all be
// set before show().
DetailsWindow &showDetails(const MenuChoice &choice, int correct, const QString &clock)
{
    chooseInMenu(choice);
    setCorrect(correct);
    setClock(clock);
    return form<DetailsWindow>.show();
}

} // namespace

class TestDetailsWindow : public QObject
{
    Q_OBJECT

private slots:
    // The window is built directly rather than through form<>, so no load runs and each value
    // label still holds its design name. Label20 and Label22 sit in the fourth and fifth rows, so
    // the list pins each name to its row.
    void design()
    {
        test::TestEnvironment env;
        DetailsWindow window; // the design, not loaded
        QCOMPARE(window.windowTitle(), QStringLiteral("Test Details"));
        QCOMPARE(window.fileMenu->title(), QStringLiteral("&File"));
        QCOMPARE(window.exitAction->text(), QStringLiteral("&Exit"));
        const QStringList captions{
            "Name",  "Age",     "Level",      "Practice Style", "Practice Number", "Category",
            "Score", "Percent", "Time Taken", "Performance",    "Suggestion"};
        QStringList shown;
        for (const Label *label :
             {window.nameCaption, window.ageCaption, window.levelCaption,
              window.practiceStyleCaption, window.practiceNumberCaption, window.categoryCaption,
              window.scoreCaption, window.percentCaption, window.timeTakenCaption,
              window.performanceCaption, window.suggestionCaption})
            shown << label->text();
        QCOMPARE(shown, captions);
        QCOMPARE(valueRows(window),
                 (QStringList{"Label10", "Label11", "Label12", "Label20", "Label22", "Label13",
                              "Label14", "Label15", "Label16", "Label17", "Label18"}));
    }

    // The client is grabbed as an image, and every pixel inside each of Line1 to Line11 must be
    // black. Line geometry is relative to the client, which matches the grab's coordinates.
    void gridLinesAreDrawnWhole()
    {
        // Some labels reach over a line (the Level row over the line below it);
        // every line shows along its whole length all the same.
        test::TestEnvironment env;
        DetailsWindow window;
        auto *client = window.findChild<QWidget *>(QStringLiteral("client"));
        QVERIFY(client);
        const QImage image = client->grab().toImage();
        for (int k = 1; k <= 11; ++k) {
            const QString name = QStringLiteral("Line%1").arg(k);
            const auto *line = client->findChild<QWidget *>(name);
            QVERIFY2(line, qPrintable(name));
            const QRect pixels = line->geometry();
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    QVERIFY2(image.pixelColor(x, y) == QColor(Qt::black),
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
            }
        }
    }

    // QTRY_COMPARE waits until the window manager has applied the resize, and the design size is
    // restored at the end.
    void windowCanBeMadeSmallerThanItsDesign()
    {
        test::TestEnvironment env;
        DetailsWindow window;
        window.show();
        const QSize design = window.size();
        const QSize smaller(design.width() / 2, design.height() / 2);
        window.resize(smaller);
        QTRY_COMPARE(window.size(), smaller);
        // Nothing is rescaled: the rows keep their design places, cut at the edges.
        QCOMPARE(window.suggestionLabel->geometry(), twips::toPixels(3120, 5040, 3135, 255));
        window.resize(design);
        QTRY_COMPARE(window.size(), design);
    }

    // Every option in the style and category groups is cleared and nothing else in the menu is
    // changed. The window still shows a score of 4 out of the Novice count of 10, rated "Not
    // good.", with empty style and category rows.
    void noDesignNameWhenAGroupHasNothingChosen()
    {
        // Only settings edited by hand leave a whole option group unchosen.
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.load();
        for (Style style : kStyles)
            menu.styleOption(style)->setValue(false);
        for (Category category : kCategories)
            menu.categoryOption(category)->setValue(false);
        form<MenuWindow>.unload();
        setCorrect(4);
        setClock(QStringLiteral("00:30"));
        const DetailsWindow &window = form<DetailsWindow>.show();
        QCOMPARE(window.practiceStyleLabel->text(), QString());
        QCOMPARE(window.categoryLabel->text(), QString());
        QCOMPARE(window.scoreLabel->text(), QStringLiteral("4/10"));
        QCOMPARE(window.performanceLabel->text(), QStringLiteral("Not good."));
    }

    // clang-format off
    void rowsOfAPractice_data()
    {
        // timeNum is what timeNumber() returns. It reads the four clock digits as one number, so
        // "01:20" gives 120 and "03:21" gives 321, not a count of seconds.
        QTest::addColumn<MenuChoice>("choice");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("timeNum");

        // Seven of ten in 00:35 rates "Fair." and suggests "Keep on practicing."
        MenuChoice novice;
        novice.practiceNo = QStringLiteral("2");
        QTest::newRow("novice")
            << novice << 7 << QStringLiteral("00:35")
            << QStringList{"Ann", "30", "Novice", "All items at once", "2", "Letters", "7/10",
                           "70%", "00:35", "Fair.", "Keep on practicing."}
            << 35;

        // The tagged name has to come back with its tags, because rowsOfAPractice checks that
        // nameLabel uses plain text.
        MenuChoice noviceNone;
        noviceNone.name = QStringLiteral("<b>Zoe</b>");
        noviceNone.age = QStringLiteral("45");
        noviceNone.category = Category::People;
        noviceNone.practiceNo = QStringLiteral("5");
        QTest::newRow("novice, nothing matched")
            << noviceNone << 0 << QStringLiteral("00:05")
            << QStringList{"<b>Zoe</b>", "45", "Novice", "All items at once", "5", "People",
                           "0/10", "0%", "00:05", "Not good.", "More practice is needed."}
            << 5;

        // Intermediate scores out of 15, so 15 correct is 100% and rates "Excellent." with the
        // suggestion "Try another level."
        MenuChoice intermediate;
        intermediate.name = QStringLiteral("Bob Smith");
        intermediate.age = QStringLiteral("55");
        intermediate.level = Level::Intermediate;
        intermediate.style = Style::One;
        intermediate.oneSeconds = QStringLiteral("3");
        intermediate.category = Category::USCities;
        intermediate.practiceNo = QStringLiteral("3");
        QTest::newRow("intermediate")
            << intermediate << 15 << QStringLiteral("01:20")
            << QStringList{"Bob Smith", "55", "Intermediate", "One item every 3 seconds", "3",
                           "U.S.Cities", "15/15", "100%", "01:20", "Excellent.",
                           "Try another level."}
            << 120;

        // With twoSeconds "1" the style row uses the singular "second". 16 of 20 is 80%, which in
        // 03:21 rates "Fair." with "Lower your time."
        MenuChoice advanced;
        advanced.name = QStringLiteral("Cy");
        advanced.age = QStringLiteral("40");
        advanced.level = Level::Advanced;
        advanced.style = Style::Two;
        advanced.twoSeconds = QStringLiteral("1");
        advanced.category = Category::Telephone;
        QTest::newRow("advanced")
            << advanced << 16 << QStringLiteral("03:21")
            << QStringList{"Cy", "40", "Advanced", "Two items every 1 second", "1",
                           "Telephone Numbers", "16/20", "80%", "03:21", "Fair.",
                           "Lower your time."}
            << 321;
    }
    // clang-format on

    void rowsOfAPractice()
    {
        QFETCH(MenuChoice, choice);
        QFETCH(int, correct);
        QFETCH(QString, clock);
        QFETCH(QStringList, rows);
        QFETCH(int, timeNum);

        test::TestEnvironment env;
        const DetailsWindow &window = showDetails(choice, correct, clock);
        QVERIFY(window.isVisible());
        QCOMPARE(valueRows(window), rows);
        // score() counts the correct flags, which here are exactly positions 1 to correct.
        QCOMPARE(window.score(), correct);
        QCOMPARE(window.timeNumber(), timeNum);
        QCOMPARE(window.nameLabel->textFormat(), Qt::PlainText);
    }

    // clang-format off
    void categoryRow_data()
    {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QString>("row");
        // Each name is looked up by the category's enum value, so this array must follow the enum
        // order. The same text serves as the row's tag and as the expected row.
        const char *names[] = {"Letters",      "Numbers",   "Alphanumeric Characters",
                               "U.S.Cities",   "U.S.States", "World Cities",
                               "Countries",    "Telephone Numbers", "People"};
        for (Category category : kCategories)
            QTest::newRow(names[static_cast<int>(category)])
                << category << QString::fromLatin1(names[static_cast<int>(category)]);
    }
    // clang-format on

    void categoryRow()
    {
        QFETCH(Category, category);
        QFETCH(QString, row);
        test::TestEnvironment env;
        MenuChoice choice;
        choice.category = category;
        // The score and clock are held fixed, so only the category row varies.
        QCOMPARE(showDetails(choice, 5, QStringLiteral("00:20")).categoryLabel->text(), row);
    }

    // clang-format off
    void practiceStyleRow_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("oneSeconds");
        QTest::addColumn<QString>("twoSeconds");
        QTest::addColumn<QString>("row");

        // The seconds text goes into the row unchanged, and only the chosen style's box is used.
        // The word is "second" when the text reads as the number 1, as " 1" and "1.0" do. Text
        // that does not read as a number, such as "abc" or a blank, takes "seconds".
        QTest::newRow("all at once") << Style::All << "4" << "5" << "All items at once";
        QTest::newRow("all at once, seconds not numbers")
            << Style::All << "x" << " " << "All items at once";
        QTest::newRow("one, 1") << Style::One << "1" << "7" << "One item every 1 second";
        QTest::newRow("one, 2") << Style::One << "2" << "1" << "One item every 2 seconds";
        QTest::newRow("one, 1.0") << Style::One << "1.0" << "1" << "One item every 1.0 second";
        QTest::newRow("one, blank before 1") << Style::One << " 1" << "1"
                                             << "One item every  1 second";
        QTest::newRow("one, letters") << Style::One << "abc" << "1"
                                      << "One item every abc seconds";
        QTest::newRow("one, two's seconds not a number")
            << Style::One << "1" << "abc" << "One item every 1 second";
        QTest::newRow("two, 10") << Style::Two << "1" << "10" << "Two items every 10 seconds";
        QTest::newRow("two, 1") << Style::Two << "6" << "1" << "Two items every 1 second";
        QTest::newRow("two, a blank") << Style::Two << "1" << " " << "Two items every   seconds";
        QTest::newRow("two, one's seconds not a number")
            << Style::Two << "x" << "3" << "Two items every 3 seconds";
    }
    // clang-format on

    void practiceStyleRow()
    {
        QFETCH(Style, style);
        QFETCH(QString, oneSeconds);
        QFETCH(QString, twoSeconds);
        QFETCH(QString, row);

        test::TestEnvironment env;
        MenuChoice choice;
        choice.style = style;
        choice.oneSeconds = oneSeconds;
        choice.twoSeconds = twoSeconds;
        const DetailsWindow &window = showDetails(choice, 10, QStringLiteral("00:40"));
        QCOMPARE(window.practiceStyleLabel->text(), row);
        // Whatever the seconds, the rows below are all written.
        QCOMPARE(valueRows(window).mid(5), (QStringList{"Letters", "10/10", "100%", "00:40",
                                                        "Excellent.", "Try another level."}));
    }

    // clang-format off
    void ageOfTheRating_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("performance");
        QTest::addColumn<QString>("suggestion");
        // 10 of 10 in 00:45: within the limit of 50 and over only.
        QTest::newRow("words after the number") << "25 years" << "Fair." << "Lower your time.";
        QTest::newRow("no number") << "abc" << "Fair." << "Lower your time.";
        QTest::newRow("hundred") << "100" << "Excellent." << "Try another level.";
        QTest::newRow("fifty with words") << "50 and a bit" << "Excellent."
                                          << "Try another level.";
    }
    // clang-format on

    void ageOfTheRating()
    {
        QFETCH(QString, age);
        QFETCH(QString, performance);
        QFETCH(QString, suggestion);
        test::TestEnvironment env;
        MenuChoice choice;
        choice.age = age;
        const DetailsWindow &window = showDetails(choice, 10, QStringLiteral("00:45"));
        // The age row shows the text exactly as typed, whatever number was read from it.
        QCOMPARE(window.ageLabel->text(), age);
        QCOMPARE(window.performanceLabel->text(), performance);
        QCOMPARE(window.suggestionLabel->text(), suggestion);
    }

    void scoreSumsEveryCorrectFlag()
    {
        test::TestEnvironment env;
        MenuChoice choice;
        choice.level = Level::Intermediate;
        chooseInMenu(choice);
        // Positions 16 and 20 lie beyond the Intermediate count of 15, yet they still add to the
        // score: five flags give 5.
        for (int k : {1, 3, 15, 16, 20})
            practice().Correct(k) = 1;
        const DetailsWindow &window = form<DetailsWindow>.show();
        QCOMPARE(window.score(), 5);
        // The item count still comes from the level, which is why the label reads 5/15.
        QCOMPARE(practice().ItemCount, 15);
        QCOMPARE(window.scoreLabel->text(), QStringLiteral("5/15"));
    }

    void showingAgainKeepsTheRowsUntilExit()
    {
        test::TestEnvironment env;
        DetailsWindow &first = showDetails(MenuChoice{}, 7, QStringLiteral("00:35"));
        const QStringList rows = valueRows(first);

        // A later practice's flags and clock do not reach a window that stays loaded.
        setCorrect(10);
        setClock(QStringLiteral("00:10"));
        // show() on a loaded window returns the same object without writing its rows again.
        QCOMPARE(&form<DetailsWindow>.show(), &first);
        QCOMPARE(valueRows(first), rows);

        // Exit unloads and hides the window, so the next show loads a fresh one that reads 10
        // flags and 00:10.
        first.exitAction->trigger();
        QVERIFY(!form<DetailsWindow>.isLoaded());
        QVERIFY(!first.isVisible());

        const DetailsWindow &again = form<DetailsWindow>.show();
        QCOMPARE(again.scoreLabel->text(), QStringLiteral("10/10"));
        QCOMPARE(again.timeTakenLabel->text(), QStringLiteral("00:10"));
        QCOMPARE(again.performanceLabel->text(), QStringLiteral("Excellent."));
    }

    void closeBoxBesideTheReviewKeepsTheProgram()
    {
        test::TestEnvironment env;
        chooseInMenu(MenuChoice{});
        // The results window is shown with an empty answer list, only so that a visible window
        // stays beside the details.
        form<ResultsWindow>.show(QStringList());
        form<DetailsWindow>.show();
        test::TestEnvironment::processEvents();

        // Closing the details window unloads it once events have run, while the results window
        // stays and the program goes on.
        form<DetailsWindow>.loaded()->close();
        test::TestEnvironment::processEvents();
        QVERIFY(!form<DetailsWindow>.isLoaded());
        QVERIFY(test::isShown<ResultsWindow>());
        QCOMPARE(env.programEnds(), 0);
    }

    void closeBoxOfTheLastVisibleWindowEndsTheProgram()
    {
        test::TestEnvironment env;
        // The timed window is loaded but hidden, so the details window is the last visible one.
        chooseInMenu(MenuChoice{}); // leaves the timed window loaded, hidden
        form<DetailsWindow>.show();
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);

        form<DetailsWindow>.loaded()->close();
        QCOMPARE(env.programEnds(), 0); // not inside the handler
        test::TestEnvironment::processEvents();
        // After the events run, the program has ended once and every form is unloaded, hidden ones
        // included.
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
    }
};

QTEST_MAIN(TestDetailsWindow)
#include "tst_detailswindow.moc"
