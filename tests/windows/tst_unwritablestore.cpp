// Whole runs of the program with a settings file that cannot be written: the user
// is told once, and the choices made in this run stay in use until the end, also
// in the menu shown again after a practice.

#include "menuchoices.h"
#include "platform/controls.h"
#include "platform/settingsstore.h"
#include "platform/timer.h"
#include "storetestcase.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/start/application.h"
#include "windows/start/startupwindow.h"
#include "windows/start/welcomewindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quenzo;

namespace {

// One run's menu choices, used both to enter them through makeChoices and to check them through
// verifyMenuShows. The text fields take the edit text of the matching menu controls. The three
// enums pick one option in each option group.
struct Choices
{
    QString name;
    QString age;
    QString practiceNumber;
    Level level;
    Style style;
    Category category;
    QString twoItemsSeconds;
};

void makeChoices(const Choices &choices)
{
    // The menu is loaded first and its controls are then overwritten, so whatever the load put
    // into them is replaced by these values.
    MenuWindow &menu = form<MenuWindow>.load();
    menu.nameBox->setText(choices.name);
    menu.ageBox->setEditText(choices.age);
    menu.practiceNumberBox->setEditText(choices.practiceNumber);
    // test::chooseOptions sets level, style and category together, in one call.
    test::chooseOptions(menu, choices.level, choices.style, choices.category);
    menu.twoItemsSecondsBox->setEditText(choices.twoItemsSeconds);
}

// A failed check inside this void helper returns from the helper only. The calling test goes on,
// but it is already marked as failed.
void verifyMenuShows(const Choices &choices)
{
    QVERIFY(form<MenuWindow>.isLoaded());
    const MenuWindow &menu = *form<MenuWindow>.loaded();
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.nameBox->text(), choices.name);
    QCOMPARE(menu.ageBox->currentText(), choices.age);
    QCOMPARE(menu.practiceNumberBox->currentText(), choices.practiceNumber);
    // Only the chosen option of each group is checked to be on, through the menu's lookups by
    // enum.
    QVERIFY(menu.levelOption(choices.level)->value());
    QVERIFY(menu.styleOption(choices.style)->value());
    QVERIFY(menu.categoryOption(choices.category)->value());
    QCOMPARE(menu.twoItemsSecondsBox->currentText(), choices.twoItemsSeconds);
}

// The program's start as far as the start-up window's tick.
void startUp()
{
    // Unlike the start-up file's helper, this one drives the tick through the timer's own signal,
    // inside an event loop.
    form<StartupWindow>.show();
    test::runInEventLoop([] { emit form<StartupWindow>.loaded()->closeTimer->timeout(); });
    // The tick must unload the start-up window before the test goes on.
    QVERIFY(!form<StartupWindow>.isLoaded());
}

void verifyToldOnce(const test::TestEnvironment &env)
{
    QCOMPARE(env.messages().size(), 1);
    QCOMPARE(env.messages().first().title, QStringLiteral("Choices Not Saved."));
    // The comparison is exact, including the settings file's full path between the two lines of
    // text.
    QCOMPARE(env.messages().first().text,
             QStringLiteral("Your choices could not be saved in the settings file\n%1.\n"
                            "They stay in use until the program ends.")
                 .arg(env.settingsFile()));
}

} // namespace

// Each test ends a whole run, through the menu's Quit or an exit, and counts how many times the
// user was told.
class TestUnwritableStore : public QObject
{
    Q_OBJECT

private slots:
    // A read-only file from an earlier run, which switched the welcome window off.
    void readOnlySettingsFile()
    {
        test::TestEnvironment env;
        // These keys spell Advanced (New False, best True) and One (everything False, onesecond
        // True). "MyOption" at "1" skips the welcome window.
        const QList<std::pair<QString, QString>> stored{{"MyOption", "1"},
                                                        {"Name", "Bo"},
                                                        {"Age", "9"},
                                                        {"num", "1"},
                                                        {"New", "False"},
                                                        {"best", "True"},
                                                        {"everything", "False"},
                                                        {"onesecond", "True"}};
        for (const auto &[key, value] : stored)
            test::storeSetting(key, value);
        const Choices earlier{"Bo", "9", "1", Level::Advanced, Style::One, Category::Letters, "1"};
        // Read-only for owner, group and others, so no write can succeed.
        QVERIFY(QFile::setPermissions(env.settingsFile(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The bytes are kept so the end of the test can show that nothing in the file changed.
        const QByteArray before = test::bytesOf(env.settingsFile());
        // Confirms storeSetting wrote "Name=Bo" as a plain line before the file was made
        // read-only.
        QVERIFY(before.contains("Name=Bo\n"));

        // Restoring the welcome box and the menu stores nothing new: nobody is told.
        startUp();
        // Restoring values equal to the file's own does not count as a change, so nobody is told
        // here.
        QVERIFY(!test::isShown<WelcomeWindow>());
        verifyMenuShows(earlier);
        QVERIFY(env.messages().isEmpty());

        const Choices now{"Ann", "30", "2", Level::Intermediate, Style::All, Category::Countries,
                          "3"};
        // Every one of these differs from the file, so the save on OK cannot be stored.
        makeChoices(now);
        {
            // Message boxes in this scope are real ones inside the event loop, counted by env.
            test::RealMessageBoxes boxes(env);
            test::runInEventLoop([] { form<MenuWindow>.loaded()->okButton->click(); });
        }
        verifyToldOnce(env);
        // The failed save does not stop the practice: the list window still opens.
        QVERIFY(test::isShown<ListWindow>());

        test::runInEventLoop([] { form<ListWindow>.loaded()->cancelButton->click(); });
        // After Cancel, the menu shows this run's choices, not the file's.
        verifyMenuShows(now);

        test::runInEventLoop([] { form<MenuWindow>.loaded()->quitButton->click(); });
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
        // Quitting tries the save again, but the count stays at one message.
        verifyToldOnce(env);
        // The file is byte for byte as it was before the run.
        QCOMPARE(test::bytesOf(env.settingsFile()), before);
        QFile::setPermissions(env.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // A welcome choice stored as "01" reads as ticked, and the box that shows it
    // stores it back as "1", the same value: though the file cannot be written,
    // nothing is lost, nobody is told, and the start hands over to the menu.
    void choiceSpelledByHandInAReadOnlyFileSaysNothing()
    {
        test::TestEnvironment env;
        // "01" and "1" differ as text but read as the same ticked value.
        test::storeSetting(QStringLiteral("MyOption"), QStringLiteral("01"));
        QVERIFY(QFile::setPermissions(env.settingsFile(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = test::bytesOf(env.settingsFile());
        {
            test::RealMessageBoxes boxes(env);
            // startProgram is called inside the scope, so any box raised during the start would be
            // real and counted.
            startProgram();
            test::runInEventLoop([] { emit form<StartupWindow>.loaded()->closeTimer->timeout(); });
        }
        QVERIFY(env.messages().isEmpty());
        QVERIFY(test::isShown<MenuWindow>());
        QCOMPARE(form<WelcomeWindow>.loaded()->dontShowAgainCheck->value(), 1);
        // Storing "1" back over "01" counts as no change: the file is untouched and no message
        // appears.
        QCOMPARE(test::bytesOf(env.settingsFile()), before);
        QCOMPARE(env.programEnds(), 0);
        QFile::setPermissions(env.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // A folder in the settings file's place: nothing was ever stored.
    void folderInTheSettingsFilesPlace()
    {
        test::TestEnvironment env;
        // A folder at the settings path: nothing can be read, so the welcome window shows.
        QVERIFY(QDir().mkpath(env.settingsFile()));

        startUp();
        QVERIFY(test::isShown<WelcomeWindow>());
        QVERIFY(env.messages().isEmpty());
        {
            test::RealMessageBoxes boxes(env);
            test::runInEventLoop([] {
                QTest::mouseClick(form<WelcomeWindow>.loaded()->dontShowAgainCheck, Qt::LeftButton);
            });
        }
        // The failed store of the ticked box is told once, and the box keeps its new value.
        verifyToldOnce(env);
        QCOMPARE(form<WelcomeWindow>.loaded()->dontShowAgainCheck->value(), 1);

        test::runInEventLoop(
            [] { QTest::mouseClick(form<WelcomeWindow>.loaded()->menuLinkLabel, Qt::LeftButton); });
        const Choices now{"Cy", "8", "3", Level::Advanced, Style::Two, Category::Numbers, "4"};
        makeChoices(now);
        // Style::Two leads to the timed window rather than the list window.
        test::runInEventLoop([] { form<MenuWindow>.loaded()->okButton->click(); });
        QVERIFY(test::isShown<TimedWindow>());
        // The twoItemsSeconds text "4" becomes a 4000 ms interval for the timed window.
        QCOMPARE(form<TimedWindow>.loaded()->showTimer->interval(), 4000);

        test::runInEventLoop([] { form<TimedWindow>.loaded()->cancelButton->click(); });
        verifyMenuShows(now);
        // The welcome choice of this run is in use too.
        QCOMPARE(settings::read(QStringLiteral("MyOption"), QString()), QStringLiteral("1"));

        test::runInEventLoop([] { form<MenuWindow>.loaded()->quitButton->click(); });
        QCOMPARE(env.programEnds(), 1);
        // Quit fails to save as well but adds no second message.
        verifyToldOnce(env);
        // The folder is still there: no file replaced it.
        QVERIFY(QFileInfo(env.settingsFile()).isDir());
    }
    // A choice saved in this run, then changed back to what the run started
    // with, is lost when the file cannot be written at the end: the user is told.
    void choiceChangedBackIsTold()
    {
        Choices choices{"Ann", "30", "2", Level::Intermediate, Style::All, Category::Countries,
                        "3"};
        // Holds the file a first, writable run leaves behind. It is captured before that run's
        // environment goes out of scope.
        QByteArray earlierRun;
        {
            test::TestEnvironment env;
            startUp();
            test::runInEventLoop([] {
                QTest::mouseClick(form<WelcomeWindow>.loaded()->menuLinkLabel, Qt::LeftButton);
            });
            makeChoices(choices);
            test::runInEventLoop([] { form<MenuWindow>.loaded()->quitButton->click(); });
            earlierRun = test::bytesOf(env.settingsFile());
        }
        test::TestEnvironment env;
        // The second environment gets the same settings path. Its folder is made before the
        // earlier run's bytes are written into it.
        QVERIFY(QDir().mkpath(QFileInfo(env.settingsFile()).path()));
        test::writeBytes(env.settingsFile(), earlierRun);
        startUp();
        test::runInEventLoop(
            [] { QTest::mouseClick(form<WelcomeWindow>.loaded()->menuLinkLabel, Qt::LeftButton); });
        verifyMenuShows(choices);

        form<MenuWindow>.loaded()->nameBox->setText(QStringLiteral("Bob"));
        test::runInEventLoop([] { form<MenuWindow>.loaded()->okButton->click(); });
        QVERIFY(test::isShown<ListWindow>());
        // Storing is still possible here, so the file now holds "Bob", not the "Ann" the run
        // started with.
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Bob"));
        test::runInEventLoop([] { form<ListWindow>.loaded()->cancelButton->click(); });

        QVERIFY(QFile::setPermissions(env.settingsFile(), QFile::ReadOwner));
        // "Ann" equals the value this run started with, but the file holds "Bob". The save on Quit
        // therefore has something to write, and that write fails.
        form<MenuWindow>.loaded()->nameBox->setText(QStringLiteral("Ann"));
        {
            test::RealMessageBoxes boxes(env);
            test::runInEventLoop([] { form<MenuWindow>.loaded()->quitButton->click(); });
        }
        QCOMPARE(env.programEnds(), 1);
        verifyToldOnce(env);
        // The file keeps "Bob", and "Ann" is lost, as the message told.
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Bob"));
        QFile::setPermissions(env.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Once a save has stored again, a later loss in the same run is told again:
    // once for each stretch of failed saves.
    void lossAfterAStoredSaveIsToldAgain()
    {
        test::TestEnvironment env;
        test::storeSetting(QStringLiteral("Name"), QStringLiteral("Ann"));
        test::storeSetting(QStringLiteral("Age"), QStringLiteral("30"));
        test::storeSetting(QStringLiteral("num"), QStringLiteral("1"));
        startUp();
        test::runInEventLoop(
            [] { QTest::mouseClick(form<WelcomeWindow>.loaded()->menuLinkLabel, Qt::LeftButton); });
        // The name is set, then the given button is clicked with real message boxes. The button is
        // passed as a member pointer so the same lambda serves OK and Quit.
        const auto saveName = [&env](const QString &name, QPushButton *MenuWindow::*button) {
            form<MenuWindow>.loaded()->nameBox->setText(name);
            test::RealMessageBoxes boxes(env);
            test::runInEventLoop([button] { (form<MenuWindow>.loaded()->*button)->click(); });
        };
        // OK opens the list window with these choices. Cancel comes back to the menu for the next
        // save.
        const auto backToTheMenu = [] {
            QVERIFY(test::isShown<ListWindow>());
            test::runInEventLoop([] { form<ListWindow>.loaded()->cancelButton->click(); });
        };
        const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner;

        QVERIFY(QFile::setPermissions(env.settingsFile(), QFile::ReadOwner));
        saveName(QStringLiteral("Bob"), &MenuWindow::okButton);
        // First failed save: one message.
        verifyToldOnce(env);
        backToTheMenu();
        saveName(QStringLiteral("Bill"), &MenuWindow::okButton);
        // A second failure in the same stretch adds no message.
        verifyToldOnce(env);
        backToTheMenu();

        QVERIFY(QFile::setPermissions(env.settingsFile(), writable));
        saveName(QStringLiteral("Carl"), &MenuWindow::okButton);
        // A successful save shows nothing new, but it ends the stretch of failures.
        verifyToldOnce(env);
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Carl"));
        backToTheMenu();

        QVERIFY(QFile::setPermissions(env.settingsFile(), QFile::ReadOwner));
        saveName(QStringLiteral("Dan"), &MenuWindow::quitButton);
        QCOMPARE(env.programEnds(), 1);
        // The failure after the stored save starts a new stretch, so a second, identical message
        // appears.
        QCOMPARE(env.messages().size(), 2);
        QCOMPARE(env.messages().at(1).title, env.messages().at(0).title);
        QCOMPARE(env.messages().at(1).text, env.messages().at(0).text);
        QVERIFY(QFile::setPermissions(env.settingsFile(), writable));
        // Write access is given back before reading, which shows the file still holds "Carl".
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Carl"));
    }

    // A run that changes nothing loses nothing, though the settings cannot be
    // written: nobody is told, and the file is left as it was.
    void unchangedRunSaysNothing_data()
    {
        // A null QByteArray, unlike an empty one, picks the case where the settings folder cannot
        // be made.
        QTest::addColumn<QByteArray>("content"); // a null one: the folder cannot be made
        QTest::newRow("first run, settings folder cannot be made") << QByteArray();
        QTest::newRow("read-only file without the menu's keys")
            << QByteArray("[display]\nName=Bo\n");
    }

    void unchangedRunSaysNothing()
    {
        QFETCH(QByteArray, content);
        test::TestEnvironment env;
        QString path = env.settingsFile();
        if (content.isNull()) {
            // A file stands where the settings folder should be.
            QFile blocker(env.folder() + QStringLiteral("/config"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = blocker.fileName() + QStringLiteral("/Quenzo/Quenzo.ini");
            // Points the settings at a path inside that file, making both the folder and the file
            // impossible to create.
            settings::useFileForTesting(path);
        } else {
            test::storeSetting(QStringLiteral("Name"), QStringLiteral("Bo"));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        }

        startUp();
        // Nothing is stored under "MyOption", so the welcome window follows the tick.
        QCOMPARE(test::isShown<WelcomeWindow>(), true);
        test::runInEventLoop(
            [] { QTest::mouseClick(form<WelcomeWindow>.loaded()->menuLinkLabel, Qt::LeftButton); });
        QVERIFY(test::isShown<MenuWindow>());
        test::runInEventLoop([] { form<MenuWindow>.loaded()->quitButton->click(); });
        QCOMPARE(env.programEnds(), 1);
        // The run changed nothing, so no failed save is told, though none could be written.
        QVERIFY(env.messages().isEmpty());
        // For the missing file, the expected result is the text "(no file)", which is what
        // test::bytesOf gives for that case.
        QCOMPARE(test::bytesOf(path), content.isNull() ? QByteArray("(no file)") : content);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
};

// Builds the application object and runs every private slot of TestUnwritableStore.
QTEST_MAIN(TestUnwritableStore)
#include "tst_unwritablestore.moc"
