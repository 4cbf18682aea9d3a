// The review window: its design, what its load shows by level, and its menus.

#include "reviewfixture.h"

#include "metatypes.h"
#include "platform/helpviewer.h"
#include "platform/twips.h"
#include "windows/about/aboutbox.h"
#include "windows/presentation/timedwindow.h"
#include "windows/review/detailswindow.h"
#include "windows/start/welcomewindow.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cstdint>

using namespace quenzo;
using namespace review_test;

namespace {

// Answer label names by position: position k is at index k - 1, and at() throws for a position
// outside 1 to 20.
const std::array<const char *, 20> kAnswerLabels{
    "lblone",     "lbltwo",       "lblthree",    "lblfour",     "lblfive",
    "lblsix",     "lblseven",     "lbleight",    "lblnine",     "lblten",
    "lbleleven",  "lbltwelve",    "lblthirteen", "lblfourteen", "lblfifteen",
    "lblsixteen", "lblseventeen", "lbleighteen", "lblnineteen", "lbltwenty"};

// Number labels follow "lblnumK", except that position 8 is Label2 and position 9 is Label1.
QString numberLabelName(int k)
{
    if (k == 8)
        return QStringLiteral("Label2");
    if (k == 9)
        return QStringLiteral("Label1");
    return QStringLiteral("lblnum%1").arg(k);
}

// The five controls of position k, found by their names.
QList<QWidget *> positionControls(const ResultsWindow &review, int k)
{
    // The order is fixed and other tests index into it: mark picture, number label, answer label,
    // correct-answer number label, and correct-answer label.
    return {review.findChild<QWidget *>(QStringLiteral("Picture%1").arg(k)),
            review.findChild<QWidget *>(numberLabelName(k)),
            review.findChild<QWidget *>(QString::fromLatin1(kAnswerLabels.at(k - 1))),
            review.findChild<QWidget *>(QStringLiteral("lblco%1").arg(k)),
            review.findChild<QWidget *>(QStringLiteral("lbl%1").arg(k))};
}

// A Novice Letters review with some answers right, opened from the recall window.
ResultsWindow &openNoviceReview(test::TestEnvironment &env)
{
    // The mark pictures are written before the check so that it can load them. The NovLetAll flag
    // and the count of 10 stand in for the state the recall window leaves behind; of the three
    // answers, the first is scored correct.
    writeMarkPictures(env);
    setChoicesAndTestId(Level::Novice, Category::Letters, QStringLiteral("nl1"));
    practice().flag(NovLetAll) = kTrue;
    practice().ItemCount = 10;
    return checkTest({"E", "S", "x"});
}

QStringList captions(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->text());
    return result;
}

// Returns true if any style flag or any correct flag is nonzero. The Menu and Welcome screen
// commands must leave this false.
bool anyFlagSet()
{
    const PracticeState &state = practice();
    const auto set = [](std::int16_t f) { return f != 0; };
    return std::any_of(state.styleFlags.begin(), state.styleFlags.end(), set)
           || std::any_of(state.correct.begin(), state.correct.end(), set);
}

} // namespace

class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void design();
    void menus();
    void loadShowsTheRowsOfTheLevel_data();
    void loadShowsTheRowsOfTheLevel();
    void answersAreShownAsTyped();
    void centredAfterLoad();
    void menuBarStaysOnTopWhenResized();
    void resizeScalesTheControls();
    void menuCommand();
    void welcomeScreenCommand_data();
    void welcomeScreenCommand();
    void exitCommand();
    void detailsBelongToTheirReview_data();
    void detailsBelongToTheirReview();
    void aboutCommand();
    void helpCommand();
    void closeBoxEndsAProgramWithNoWindowLeft();
};

void TestResultsWindow::design()
{
    test::TestEnvironment env;
    // The window is built directly with no answers, so no load or check runs and each control is
    // exactly as designed.
    ResultsWindow review{QStringList()};
    QCOMPARE(review.windowTitle(), QStringLiteral("Test Results"));
    QVERIFY(review.windowFlags().testFlag(Qt::Tool));
    QVERIFY(!review.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!review.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(review.findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(),
             QStringLiteral("Your Answers"));
    QCOMPARE(review.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Correct Answers"));
    QVERIFY(review.findChild<Shape *>(QStringLiteral("Shape1")));

    // Every position from 1 to 20 must have all five controls. The accessors markPicture,
    // answerLabel and correctAnswerLabel must return the same widgets that the names find.
    for (int k = 1; k <= 20; ++k) {
        const QList<QWidget *> controls = positionControls(review, k);
        for (QWidget *control : controls) {
            QVERIFY2(control, qPrintable(QStringLiteral("position %1").arg(k)));
            // Rows 1 to 10 are open at design, 11 to 20 closed.
            QCOMPARE(control->isVisibleTo(&review), k <= 10);
        }
        auto *picture = qobject_cast<QLabel *>(controls.at(0));
        QVERIFY(picture);
        // No mark until a check loads one.
        QVERIFY(picture->pixmap().isNull());
        QCOMPARE(picture->text(), QString());
        // Both number labels read "k.", so Label2 at position 8 reads "8.".
        QCOMPARE(qobject_cast<QLabel *>(controls.at(1))->text(), QStringLiteral("%1.").arg(k));
        QCOMPARE(qobject_cast<QLabel *>(controls.at(3))->text(), QStringLiteral("%1.").arg(k));
        for (int i : {2, 4}) {
            auto *label = qobject_cast<QLabel *>(controls.at(i));
            QCOMPARE(label->text(), QString());
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(controls.at(0), review.markPicture(k));
        QCOMPARE(controls.at(2), review.answerLabel(k));
        QCOMPARE(controls.at(4), review.correctAnswerLabel(k));
    }
}

void TestResultsWindow::menus()
{
    test::TestEnvironment env;
    ResultsWindow review{QStringList()};
    QCOMPARE(captions(review.menuBar->actions()), (QStringList{"&Options", "&View", "H&elp"}));
    QCOMPARE(captions(review.optionsMenu->actions()), QStringList{"&Exit"});
    QCOMPARE(captions(review.viewMenu->actions()),
             (QStringList{"&Details", "&Welcome screen", "&Menu"}));
    QCOMPARE(captions(review.helpMenu->actions()), (QStringList{"&Help", "&About Quenzo"}));
    // Each command and menu must be findable by its object name as well as by its caption.
    const QStringList names{"mnuexit", "mnudetails", "mnuwel", "mnumenu", "mnuhelp", "mnuabout"};
    for (const QString &name : names)
        QVERIFY2(review.findChild<QAction *>(name), qPrintable(name));
    for (const char *name : {"mnuoption", "mnuview", "mnuhelp1"})
        QVERIFY2(review.findChild<QMenu *>(QString::fromLatin1(name)), name);
}

void TestResultsWindow::loadShowsTheRowsOfTheLevel_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("rows");
    QTest::newRow("Novice") << Level::Novice << 10;
    QTest::newRow("Intermediate") << Level::Intermediate << 15;
    QTest::newRow("Advanced") << Level::Advanced << 20;
}

void TestResultsWindow::loadShowsTheRowsOfTheLevel()
{
    QFETCH(Level, level);
    QFETCH(int, rows);
    test::TestEnvironment env;
    writeMarkPictures(env);
    setChoicesAndTestId(level, Category::Letters, QStringLiteral("nl1"));
    // Every box holds something, the hidden ones of a lower level included.
    QStringList answers;
    for (int k = 1; k <= 20; ++k)
        answers.append(QStringLiteral("A%1").arg(k));
    const ResultsWindow &review = checkTest(answers);
    QVERIFY(review.isVisible());
    for (int k = 1; k <= 20; ++k) {
        const bool open = k <= rows;
        // A closed row keeps an empty answer text even though an answer was supplied for it.
        QCOMPARE(review.answerLabel(k)->text(), open ? answers.at(k - 1) : QString());
        for (QWidget *control : positionControls(review, k))
            QCOMPARE(control->isVisible(), open);
        // Every open row is marked.
        QCOMPARE(markOf(review.markPicture(k)), open ? 'W' : '.');
    }
}

void TestResultsWindow::answersAreShownAsTyped()
{
    test::TestEnvironment env;
    writeMarkPictures(env);
    setChoicesAndTestId(Level::Novice, Category::USCities, QStringLiteral("city4"));
    // Spaces, tags, an empty answer and an ampersand must all come back unchanged, and every label
    // must stay plain text.
    const QStringList answers{" New York ", "<b>Milwaukee</b>", "", "el paso", "O&akland"};
    const ResultsWindow &review = checkTest(answers);
    for (int k = 1; k <= answers.size(); ++k) {
        QCOMPARE(review.answerLabel(k)->text(), answers.at(k - 1));
        QCOMPARE(review.answerLabel(k)->textFormat(), Qt::PlainText);
    }
}

void TestResultsWindow::centredAfterLoad()
{
    test::TestEnvironment env;
    const ResultsWindow &review = openNoviceReview(env);
    // The program centres a window a little above the middle of the screen: its
    // frame's centre at half the screen's width and 0.95 of half its height. The
    // load places the window before its frame is known, hence a few pixels' play.
    const QPointF centre(twips::toPixelsX(twips::screenWidth() / 2.0),
                         twips::toPixelsY(twips::screenHeight() * 0.95 / 2.0));
    const QPointF frameCentre = QRectF(review.frameGeometry()).center();
    QVERIFY2(qAbs(frameCentre.x() - centre.x()) <= 3 && qAbs(frameCentre.y() - centre.y()) <= 3,
             qPrintable(QStringLiteral("frame centre %1,%2 screen centre %3,%4")
                            .arg(frameCentre.x())
                            .arg(frameCentre.y())
                            .arg(centre.x())
                            .arg(centre.y())));
}

void TestResultsWindow::menuBarStaysOnTopWhenResized()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);
    // qWait(0) lets the resize event run before the checks. The menu bar stays pinned at the top
    // left at full width, and the client area fills the space below it.
    review.resize(review.width() + 100, review.height() + 60);
    QTest::qWait(0);
    QCOMPARE(review.menuBar->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(review.menuBar->width(), review.width());
    QCOMPARE(review.clientArea->geometry(), QRect(0, review.menuBar->height(), review.width(),
                                                  review.height() - review.menuBar->height()));
}

void TestResultsWindow::resizeScalesTheControls()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);
    QTest::qWait(0); // showing the window is no resize to follow
    const QLabel *answer = review.answerLabel(1);
    const QRect before = answer->geometry();
    const qreal pointSize = answer->font().pointSizeF();

    // Every control grows by one and a half: an answer label at x 100 should move to about 150,
    // with 2 pixels of play for rounding. Its font grows too.
    review.resize(review.width() * 3 / 2, review.height() * 3 / 2);
    QTest::qWait(0);

    const QRect after = answer->geometry();
    QVERIFY2(qAbs(after.x() - before.x() * 1.5) <= 2 && qAbs(after.y() - before.y() * 1.5) <= 2
                 && qAbs(after.width() - before.width() * 1.5) <= 2,
             qPrintable(QStringLiteral("from %1,%2 %3 wide to %4,%5 %6 wide")
                            .arg(before.x())
                            .arg(before.y())
                            .arg(before.width())
                            .arg(after.x())
                            .arg(after.y())
                            .arg(after.width())));
    QVERIFY(answer->font().pointSizeF() > pointSize);
}

void TestResultsWindow::menuCommand()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);
    QCOMPARE(practice().Correct(1), 1);
    QVERIFY(anyFlagSet());

    // The Menu command clears every style and correct flag but keeps TestID and ItemCount. It
    // unloads the review and leaves the menu loaded and visible.
    review.menuAction->trigger();
    test::TestEnvironment::processEvents();

    QVERIFY(!anyFlagSet());
    QCOMPARE(practice().TestID, QStringLiteral("nl1"));
    QCOMPARE(practice().ItemCount, 10);
    QVERIFY(!form<ResultsWindow>.isLoaded());
    QVERIFY(form<MenuWindow>.isLoaded());
    QVERIFY(form<MenuWindow>.loaded()->isVisible());
    QCOMPARE(env.programEnds(), 0);
}

// clang-format off
void TestResultsWindow::welcomeScreenCommand_data()
{
    QTest::addColumn<bool>("welcomeLoaded");
    QTest::addColumn<QString>("storedBefore"); // null: not stored
    QTest::addColumn<QString>("storedAfter");
    // In both ticked cases, the command ends with the welcome box clear and "0" stored. When
    // nothing was stored and no welcome window was loaded, nothing is stored afterwards either.
    QTest::newRow("welcome window closed since the start") << false << QString() << QString();
    QTest::newRow("welcome window loaded hidden, box ticked") << true << QString() << "0";
    QTest::newRow("welcome window loaded afresh, box ticked") << false << "1" << "0";
}
// clang-format on

void TestResultsWindow::welcomeScreenCommand()
{
    QFETCH(bool, welcomeLoaded);
    QFETCH(QString, storedBefore);
    QFETCH(QString, storedAfter);
    test::TestEnvironment env;
    if (!storedBefore.isNull())
        test::storeSetting(QStringLiteral("MyOption"), storedBefore);
    ResultsWindow &review = openNoviceReview(env);
    if (welcomeLoaded)
        welcomeCheck().setValue(1);
    QCOMPARE(form<WelcomeWindow>.isLoaded(), welcomeLoaded);

    review.welcomeAction->trigger();
    test::TestEnvironment::processEvents();

    QVERIFY(!anyFlagSet());
    QCOMPARE(practice().TestID, QStringLiteral("nl1"));
    QVERIFY(!form<ResultsWindow>.isLoaded());
    QVERIFY(test::isShown<WelcomeWindow>());
    QCOMPARE(form<WelcomeWindow>.loaded()->dontShowAgainCheck->value(), 0);
    QCOMPARE(test::storedSetting(QStringLiteral("MyOption")), storedAfter);
    QCOMPARE(env.programEnds(), 0);
}

void TestResultsWindow::exitCommand()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);
    review.detailsAction->trigger();
    review.aboutAction->trigger();
    QVERIFY(test::isShown<DetailsWindow>());
    QVERIFY(test::isShown<AboutBox>());

    // Exit unloads every form, the details and about windows included, and ends the program at
    // once, with no event processing needed.
    review.exitAction->trigger();

    QVERIFY(Forms::loaded().isEmpty());
    QCOMPARE(env.programEnds(), 1);
}

void TestResultsWindow::detailsBelongToTheirReview_data()
{
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("Menu") << "Menu";
    QTest::newRow("Welcome screen") << "Welcome screen";
    QTest::newRow("close box") << "close box";
}

void TestResultsWindow::detailsBelongToTheirReview()
{
    QFETCH(QString, leaveBy);
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);

    review.detailsAction->trigger();
    DetailsWindow *details = form<DetailsWindow>.loaded();
    QVERIFY(details);
    QVERIFY(details->isVisible());
    QVERIFY(review.isVisible());
    // Details again within the same review brings the same window forward.
    review.detailsAction->trigger();
    QCOMPARE(form<DetailsWindow>.loaded(), details);
    QVERIFY(details->isVisible());

    // Whichever of the three ways leaves the review, the details window must be unloaded along
    // with it.
    if (leaveBy == u"Menu")
        review.menuAction->trigger();
    else if (leaveBy == u"Welcome screen")
        review.welcomeAction->trigger();
    else
        review.close();
    test::TestEnvironment::processEvents();

    QVERIFY(!form<ResultsWindow>.isLoaded());
    QVERIFY(!form<DetailsWindow>.isLoaded());
}

void TestResultsWindow::aboutCommand()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);
    // The About box opens beside the review and changes neither its marks nor the correct flags.
    const QString before = marks(review);
    review.aboutAction->trigger();
    QVERIFY(test::isShown<AboutBox>());
    QVERIFY(form<ResultsWindow>.isLoaded());
    QVERIFY(review.isVisible());
    QCOMPARE(marks(review), before);
    QCOMPARE(practice().Correct(1), 1);
}

void TestResultsWindow::helpCommand()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);

    // Without a help file nothing is shown, and no message either.
    QFile::remove(datapaths::helpFile());
    review.helpAction->trigger();
    QVERIFY(!isHelpViewerVisible());
    QVERIFY(env.messages().isEmpty());
    QVERIFY(review.isVisible());

    QDir().mkpath(QFileInfo(datapaths::helpFile()).path());
    QFile help(datapaths::helpFile());
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write("<html><body>Quenzo</body></html>");
    help.close();
    // Once the file exists, the viewer opens that file by its absolute path, through a dialog set
    // to kHelpForceFile with CancelError on.
    review.helpAction->trigger();
    QVERIFY(isHelpViewerVisible());
    QCOMPARE(helpViewerFile(), QFileInfo(datapaths::helpFile()).absoluteFilePath());
    QCOMPARE(review.helpDialog.HelpCommand, CommonDialog::kHelpForceFile);
    QVERIFY(review.helpDialog.CancelError);
    QVERIFY(form<ResultsWindow>.isLoaded());
}

void TestResultsWindow::closeBoxEndsAProgramWithNoWindowLeft()
{
    test::TestEnvironment env;
    ResultsWindow &review = openNoviceReview(env);
    // The menu and the timed window are still loaded, hidden.
    QVERIFY(form<MenuWindow>.isLoaded());
    QVERIFY(!form<MenuWindow>.loaded()->isVisible());

    // The review unloads right away, but the program ends only after events run. The menu and
    // timed windows are still loaded but hidden, so no visible window is left.
    review.close();
    QVERIFY(!form<ResultsWindow>.isLoaded());
    QCOMPARE(env.programEnds(), 0);
    test::TestEnvironment::processEvents();
    QCOMPARE(env.programEnds(), 1);
}

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
