// The ways back to the menu: each unloads one window, then shows the menu, whose
// load may stop at a message box about the stored practice number. The program
// goes on through that box, and the stored choices stay as they were.

#include "menuchoices.h"
#include "platform/controls.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/recall/recallwindow.h"
#include "windows/review/resultswindow.h"
#include "windows/start/welcomewindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

using namespace quenzo;

namespace {

enum class Way { WelcomeMenuLink, ExerciseCancel, TimedCancel, RecallQuit, ReviewMenu };

// Intermediate, two items every 4 seconds, Countries: none of it the menu's design.
const QList<std::pair<QString, QString>> kStoredChoices{
    {"New", "False"},        {"better", "True"},     {"best", "False"},
    {"everything", "False"}, {"onesecond", "False"}, {"twosecond", "True"},
    {"twotime", "4"},        {"letter", "False"},    {"countries", "True"}};

// Opens the window that the way starts from, as the user gets there, and returns
// what the user then does to go back to the menu.
std::function<void()> reach(Way way)
{
    if (way == Way::WelcomeMenuLink) {
        form<WelcomeWindow>.show();
        return
            [] { QTest::mouseClick(form<WelcomeWindow>.loaded()->menuLinkLabel, Qt::LeftButton); };
    }
    MenuWindow &menu = test::menuReadyForOk();
    (way == Way::ExerciseCancel ? menu.allAtOnceOption : menu.twoItemsOption)->setValue(true);
    menu.okButton->click();
    if (way == Way::ExerciseCancel)
        return [] { form<ListWindow>.loaded()->cancelButton->click(); };
    if (way == Way::TimedCancel)
        return [] { form<TimedWindow>.loaded()->cancelButton->click(); };
    form<TimedWindow>.loaded()->okButton->click();
    if (way == Way::RecallQuit)
        return [] { form<RecallWindow>.loaded()->quitButton->click(); };
    form<RecallWindow>.loaded()->checkTestButton->click();
    return [] { form<ResultsWindow>.loaded()->menuAction->trigger(); };
}

} // namespace

class TestHandOvers : public QObject
{
    Q_OBJECT

private slots:
    void menuRejectingTheStoredNumberKeepsTheProgram_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("number");
        const std::pair<Way, const char *> ways[] = {{Way::WelcomeMenuLink, "welcome Menu link"},
                                                     {Way::ExerciseCancel, "all-at-once Cancel"},
                                                     {Way::TimedCancel, "timed Cancel"},
                                                     {Way::RecallQuit, "recall Quit"},
                                                     {Way::ReviewMenu, "review Menu"}};
        // Numbers the menu's load rejects while the level is still Novice.
        for (const auto &[way, name] : ways) {
            for (const char *number : {"7", "0", "x", "5 "}) {
                QTest::addRow("%s, \"%s\"", name, number)
                    << int(way) << QString::fromLatin1(number);
            }
        }
    }

    void menuRejectingTheStoredNumberKeepsTheProgram()
    {
        QFETCH(int, way);
        QFETCH(QString, number);
        test::TestEnvironment env;
        const std::function<void()> goBack = reach(Way(way));
        QVERIFY(env.messages().isEmpty());
        for (const auto &[key, value] : kStoredChoices)
            test::storeSetting(key, value);
        test::storeSetting(QStringLiteral("num"), number);

        {
            test::RealMessageBoxes boxes(env);
            test::runInEventLoop(goBack);
        }

        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().first().title, QStringLiteral("Problem with Practice Number."));
        QCOMPARE(env.programEnds(), 0);
        QVERIFY(form<MenuWindow>.isLoaded());
        MenuWindow &menu = *form<MenuWindow>.loaded();
        QVERIFY(menu.isVisible());
        // The load went on after the box.
        QVERIFY(menu.intermediateOption->value() && menu.twoItemsOption->value()
                && menu.countriesOption->value());
        QCOMPARE(menu.twoItemsSecondsBox->currentText(), QStringLiteral("4"));
        QCOMPARE(menu.practiceNumberBox->currentText(), number);
        for (const auto &[key, value] : kStoredChoices)
            QCOMPARE(test::storedSetting(key), value);
        QCOMPARE(test::storedSetting(QStringLiteral("num")), number);

        // Closing the menu, now the only window shown, still ends the program.
        test::runInEventLoop([] { form<MenuWindow>.loaded()->close(); });
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
        QCOMPARE(test::storedSetting(QStringLiteral("better")), QStringLiteral("True"));
    }
};

QTEST_MAIN(TestHandOvers)
#include "tst_handovers.moc"
