/*
 * Qt Test cases for MenuWindow, the menu where a level, practice style, category, practice number,
 * name, age and seconds per item are chosen before a practice starts. Each case opens its own
 * test::TestEnvironment, shows the menu through form<MenuWindow>, and drives its controls by
 * setters, simulated keys or mouse clicks. The checks then read the controls, the messages the
 * environment collected, the stored settings or the raw bytes of the settings file. Unloading the
 * menu writes the choices and showing it again reads them back, so several cases unload and reshow
 * to check the round trip. Data-driven cases pair a _data function with a body that fetches the
 * same columns.
 */
#include "menuchoices.h"
#include "metatypes.h"
#include "model/practice.h"
#include "platform/controls.h"
#include "platform/datapaths.h"
#include "platform/helpviewer.h"
#include "platform/settingsstore.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/start/welcomewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <utility>

using namespace quenzo;

namespace {

// The gap of 15 blanks between the words of the two timed options' captions, for example "One item
// every" + 15 blanks + "second".
const QString kBlank15(15, u' ');
// A marker title for the Ok data rows meaning Ok ends with no message at all; the body compares
// the title against it before any message, so it must differ from every real message title.
const QString kSilent = QStringLiteral("(ends silently)");

// The menu's text box and editable combo boxes: name, age, practice number and
// the two seconds.
const QStringList kBoxes{"Text1", "Combo1", "Combo2", "Combo3", "Combo4"};

// The line edit that takes a box's typing.
QLineEdit *editOf(QWidget *box)
{
    // A combo box types through its own line edit, a plain QLineEdit is its own editor, and any
    // other widget gives nullptr, which the key tests check with QVERIFY before use.
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(box);
}

// Shows the menu as the active window, which takes the keys.
MenuWindow &showActiveMenu()
{
    // The key tests need more than a visible menu: their simulated keys and focus checks rely on
    // the menu being the application's active window.
    MenuWindow &menu = form<MenuWindow>.show();
    test::activate(menu);
    return menu;
}

// Items in list order from index 0, used to compare the practice-number list, for example {"1",
// "2", "3", "4", "5"} at Novice and {"1", "2", "3"} at Advanced or Intermediate.
QStringList listOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Qt Test runs every private slot as a case; each case opens with its own test::TestEnvironment,
// whose settings, messages and count of program ends the checks read.
class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    // With nothing stored, the menu shows its design state: empty name and age, Novice, all at
    // once and letters chosen, an empty practice number over the Novice list, both seconds at 1
    // with the singular "second", and no message.
    void firstStartShowsTheDesign()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        // The title is 52 blanks followed by "Menu".
        QCOMPARE(menu.windowTitle(), QString(52, u' ') + QStringLiteral("Menu"));
        QCOMPARE(menu.nameBox->text(), QString()); // empty, not a placeholder
        QCOMPARE(menu.ageBox->currentText(), QString());
        QVERIFY(menu.noviceOption->value() && menu.allAtOnceOption->value()
                && menu.lettersOption->value());
        QCOMPARE(menu.practiceNumberBox->currentText(), QString());
        QCOMPARE(listOf(menu.practiceNumberBox), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(menu.oneItemSecondsBox->currentText(), QStringLiteral("1"));
        QCOMPARE(menu.twoItemsSecondsBox->currentText(), QStringLiteral("1"));
        QCOMPARE(menu.oneItemOption->text(),
                 QStringLiteral("One item every") + kBlank15 + "second");
        QCOMPARE(menu.twoItemsOption->text(),
                 QStringLiteral("Two items every") + kBlank15 + "second");
        QCOMPARE(menu.styleGroup->title(), QStringLiteral("Practice Style"));
        // The ampersand makes K the Ok button's access key, which accessKeysClickTheirButtons
        // presses with Alt+K.
        QCOMPARE(menu.okButton->text(), QStringLiteral("O&k"));
        QVERIFY(env.messages().isEmpty());
        // Showing the menu alone stores nothing, so the name key still reads as empty.
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QString()); // nothing stored yet
    }

    // Every option draws the style's whole circle; the all-at-once option, shorter
    // than the circle, is as high as the circle and keeps its design centre.
    void optionsShowTheirWholeCircle()
    {
        test::TestEnvironment env;
        const MenuWindow &menu = form<MenuWindow>.show();
        // The count must equal levels plus styles plus categories, 3 + 3 + 9 = 15 by the name
        // arrays of the next case, so an option missing from or added to the menu fails here.
        const QList<OptionButton *> options = menu.findChildren<OptionButton *>();
        QCOMPARE(options.size(), kLevelCount + kStyleCount + kCategoryCount);
        for (const OptionButton *option : options) {
            // A style option built from the button lets subElementRect give the rectangle where
            // the style draws the circle; containment in rect() means no part of it is clipped.
            QStyleOptionButton drawn;
            drawn.initFrom(option);
            const QRect circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator,
                                                                 &drawn, option);
            QVERIFY2(option->rect().contains(circle), qPrintable(option->objectName()));
            // The height check against the style's indicator height also catches an option too
            // short for the circle when the circle's rectangle happens to fit inside.
            QVERIFY2(option->height() >= option->style()->pixelMetric(
                         QStyle::PM_ExclusiveIndicatorHeight, nullptr, option),
                     qPrintable(option->objectName()));
        }
        // The all-at-once option's design rectangle, given in twips and converted to pixels.
        const QRect design = twips::toPixels(120, 360, 2295, 195);
        const QRect placed = menu.allAtOnceOption->geometry();
        // The option was grown taller than its design to fit the circle, while its left edge and
        // width stay as designed.
        QVERIFY(placed.height() > design.height());
        QCOMPARE(placed.left(), design.left());
        QCOMPARE(placed.width(), design.width());
        // Twice the centre, which a growth by an odd number of pixels moves by one.
        QVERIFY(qAbs(placed.top() + placed.bottom() - design.top() - design.bottom()) <= 1);
    }

    // Each level, style and category has its option, which keeps its design name.
    void optionsOfTheChoices()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.load();
        // Each array is indexed by the enum's integer value, so levels.at(int(level)) holds the
        // expected name in enum order; .at() throws if an enum value runs past the array's end.
        // The lowercase "opttwo" is the name as expected.
        const std::array<const char *, kLevelCount> levels{"OptNov", "OptInt", "OptAdv"};
        const std::array<const char *, kStyleCount> styles{"OptAll", "OptOne", "opttwo"};
        const std::array<const char *, kCategoryCount> categories{
            "OptLet",   "OptNum",   "OptAlph", "OptCit", "OptState",
            "OptWorld", "OptCount", "OptTel",  "OptMan"};
        // Every level, style and category is walked, and levelOption, styleOption and
        // categoryOption must return the button with that choice's expected object name.
        for (Level level : kLevels)
            QCOMPARE(menu.levelOption(level)->objectName(), levels.at(int(level)));
        for (Style style : kStyles)
            QCOMPARE(menu.styleOption(style)->objectName(), styles.at(int(style)));
        for (Category category : kCategories)
            QCOMPARE(menu.categoryOption(category)->objectName(), categories.at(int(category)));
    }

    void choicesAreSavedAndRestored()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        // The controls are set directly, without typing, so no key handling is involved in what
        // gets stored.
        menu.nameBox->setText(QStringLiteral("Ann Lee"));
        menu.ageBox->setEditText(QStringLiteral("42"));
        menu.intermediateOption->setValue(true);
        menu.twoItemsOption->setValue(true);
        menu.twoItemsSecondsBox->setEditText(QStringLiteral("3"));
        menu.countriesOption->setValue(true);
        menu.practiceNumberBox->setEditText(QStringLiteral("2"));
        // Unloading writes the choices; the list below checks all 20 keys: New, better and best
        // for the levels, everything, onesecond and twosecond for the styles, onetime and twotime
        // for the seconds, num for the practice number, and nine category keys.
        form<MenuWindow>.unload();

        // Options are stored as the text "True" or "False", boxes as their text; exactly one key
        // of each group is True.
        const QList<std::pair<const char *, const char *>> stored{
            {"Name", "Ann Lee"},     {"Age", "42"},          {"num", "2"},
            {"New", "False"},        {"better", "True"},     {"best", "False"},
            {"everything", "False"}, {"onesecond", "False"}, {"twosecond", "True"},
            {"onetime", "1"},        {"twotime", "3"},       {"letter", "False"},
            {"number", "False"},     {"numlett", "False"},   {"metro", "False"},
            {"statewide", "False"},  {"oneworld", "False"},  {"countries", "True"},
            {"telenum", "False"},    {"sentences", "False"}};
        for (const auto &[key, value] : stored)
            QCOMPARE(test::storedSetting(QString::fromLatin1(key)), QString::fromLatin1(value));

        // Showing the menu again reads the stored keys back; each chosen option is on and its
        // group's design choice is off.
        MenuWindow &again = form<MenuWindow>.show();
        QCOMPARE(again.nameBox->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(again.ageBox->currentText(), QStringLiteral("42"));
        QVERIFY(again.intermediateOption->value() && !again.noviceOption->value());
        QVERIFY(again.twoItemsOption->value() && !again.allAtOnceOption->value());
        QVERIFY(again.countriesOption->value() && !again.lettersOption->value());
        QCOMPARE(again.practiceNumberBox->currentText(), QStringLiteral("2"));
        // The restored Intermediate level gives a three-item list instead of the design's five.
        QCOMPARE(listOf(again.practiceNumberBox), (QStringList{"1", "2", "3"}));
        // With twotime 3 the caption takes the plural "seconds"; at the design value 1 it read
        // "second".
        QCOMPARE(again.twoItemsOption->text(),
                 QStringLiteral("Two items every") + kBlank15 + "seconds");
        QVERIFY(env.messages().isEmpty());
    }

    // The settings file as a whole after choices made in the menu: every key,
    // its spelling and its value's form, and nothing else.
    // clang-format off
    void settingsFileAfterTheMenu_data()
    {
        // One row per expected whole settings file; the expected bytes put every key under one
        // [display] group, capitalised keys ahead of lowercase ones as byte order sorts them.
        QTest::addColumn<bool>("welcomeTicked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("age");
        // Object names of options, clicked in list order, so a later click in the same group would
        // win.
        QTest::addColumn<QStringList>("clicked"); // options, in this order
        // An empty text skips typing, so the box keeps what it showed.
        QTest::addColumn<QString>("oneSeconds"); // empty: not typed
        QTest::addColumn<QString>("twoSeconds");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QByteArray>("file");
        // With nothing typed or clicked, every key is still written with its design value, the
        // empty Age, Name and num as a bare "Key=", and there is no MyOption key.
        QTest::newRow("design choices") << false << "" << "" << QStringList() << "" << "" << ""
            << QByteArray("[display]\n"
                          "Age=\n"
                          "Name=\n"
                          "New=True\n"
                          "best=False\n"
                          "better=False\n"
                          "countries=False\n"
                          "everything=True\n"
                          "letter=True\n"
                          "metro=False\n"
                          "num=\n"
                          "number=False\n"
                          "numlett=False\n"
                          "onesecond=False\n"
                          "onetime=1\n"
                          "oneworld=False\n"
                          "sentences=False\n"
                          "statewide=False\n"
                          "telenum=False\n"
                          "twosecond=False\n"
                          "twotime=1\n");
        // The welcome window's box ticked first adds MyOption=1 to the same group; Intermediate,
        // two items and countries are clicked, with one-item seconds 7, two-item seconds 3 and
        // practice number 2.
        QTest::newRow("a timed practice of countries")
            << true << "Ann Lee" << "42" << QStringList{"OptInt", "opttwo", "OptCount"} << "7"
            << "3" << "2"
            << QByteArray("[display]\n"
                          "Age=42\n"
                          "MyOption=1\n"
                          "Name=Ann Lee\n"
                          "New=False\n"
                          "best=False\n"
                          "better=True\n"
                          "countries=True\n"
                          "everything=False\n"
                          "letter=False\n"
                          "metro=False\n"
                          "num=2\n"
                          "number=False\n"
                          "numlett=False\n"
                          "onesecond=False\n"
                          "onetime=7\n"
                          "oneworld=False\n"
                          "sentences=False\n"
                          "statewide=False\n"
                          "telenum=False\n"
                          "twosecond=True\n"
                          "twotime=3\n");
    }
    // clang-format on

    void settingsFileAfterTheMenu()
    {
        QFETCH(bool, welcomeTicked);
        QFETCH(QString, name);
        QFETCH(QString, age);
        QFETCH(QStringList, clicked);
        QFETCH(QString, oneSeconds);
        QFETCH(QString, twoSeconds);
        QFETCH(QString, number);
        QFETCH(QByteArray, file);
        test::TestEnvironment env;
        // The welcome window's box is clicked before the menu is shown, so its key is written
        // ahead of the menu's choices.
        if (welcomeTicked)
            QTest::mouseClick(form<WelcomeWindow>.show().dontShowAgainCheck, Qt::LeftButton);
        MenuWindow &menu = form<MenuWindow>.show();
        // Typing goes through selectAll first, so the new text replaces what the box showed, such
        // as the seconds "1", instead of adding to it; empty text leaves the box untouched.
        const auto type = [](QWidget *box, const QString &text) {
            if (text.isEmpty())
                return;
            editOf(box)->selectAll();
            QTest::keyClicks(box, text);
        };
        type(menu.nameBox, name);
        type(menu.ageBox, age);
        // std::as_const keeps the range-for from detaching the shared list.
        for (const QString &option : std::as_const(clicked)) {
            auto *button = menu.findChild<OptionButton *>(option);
            // A wrong object name fails here with the name printed instead of crashing on a null
            // button.
            QVERIFY2(button, qPrintable(option));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        type(menu.oneItemSecondsBox, oneSeconds);
        type(menu.twoItemsSecondsBox, twoSeconds);
        type(menu.practiceNumberBox, number);
        // Unloading writes the file; none of the typing may raise a message, for example no
        // practice-number warning for "2" at Intermediate.
        form<MenuWindow>.unload();
        QVERIFY(env.messages().isEmpty());

        // An unopenable file yields an empty array, which fails the comparison instead of stopping
        // the case.
        const auto fileBytes = [&env] {
            QFile settingsFile(env.settingsFile());
            return settingsFile.open(QIODevice::ReadOnly) ? settingsFile.readAll() : QByteArray();
        };
        QCOMPARE(fileBytes(), file);
        // Each key is restored into the control it came from: the next menu saves
        // the same text.
        form<MenuWindow>.show();
        form<MenuWindow>.unload();
        // A key restored into the wrong control, or a value written back in another form, would
        // change these bytes on the second unload.
        QCOMPARE(fileBytes(), file);
        QVERIFY(env.messages().isEmpty());
    }

    // Stored options are read as truth values: "0" reads false, and "1" and "true" read true.
    void storedOptionsReadAsTruthValues()
    {
        test::TestEnvironment env;
        test::storeSetting(QStringLiteral("New"), QStringLiteral("0"));
        test::storeSetting(QStringLiteral("best"), QStringLiteral("1"));
        test::storeSetting(QStringLiteral("sentences"), QStringLiteral("true"));
        MenuWindow &menu = form<MenuWindow>.show();
        // New stored "0" and best "1" leave Advanced chosen and Novice off.
        QVERIFY(menu.advancedOption->value() && !menu.noviceOption->value());
        // The sentences key drives the people option.
        QVERIFY(menu.peopleOption->value());
        // The three-item list follows the restored Advanced level.
        QCOMPARE(listOf(menu.practiceNumberBox), (QStringList{"1", "2", "3"}));
    }

    // A stored option whose text cannot be read as a truth value stops the restore there without
    // closing the menu.
    void unreadableStoredOptionEndsTheRestore()
    {
        test::TestEnvironment env;
        test::storeSetting(QStringLiteral("Name"), QStringLiteral("Bo"));
        test::storeSetting(QStringLiteral("best"), QStringLiteral("True"));
        // The restore reads Name and best before everything, and sentences and onetime after it,
        // so "yes" splits the keys into restored and not restored.
        test::storeSetting(QStringLiteral("everything"), QStringLiteral("yes"));
        test::storeSetting(QStringLiteral("sentences"), QStringLiteral("True"));
        test::storeSetting(QStringLiteral("onetime"), QStringLiteral("5"));
        MenuWindow &menu = form<MenuWindow>.show();
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.nameBox->text(), QStringLiteral("Bo"));
        QVERIFY(menu.advancedOption->value()); // before the bad key
        QVERIFY(menu.lettersOption->value());  // after it: not restored
        // onetime was stored as 5 but never read, so the design value 1 remains.
        QCOMPARE(menu.oneItemSecondsBox->currentText(), QStringLiteral("1"));
        // The level click still updated the list; the next unload repairs the bad text.
        form<MenuWindow>.unload();
        // The all-at-once option kept its design choice, so unloading writes everything back as
        // "True".
        QCOMPARE(test::storedSetting(QStringLiteral("everything")), QStringLiteral("True"));
    }

    // clang-format off
    void okChecksNameAgeAndPracticeNumber_data()
    {
        // Each row sets name, age, level and practice number, presses Ok, and expects either
        // acceptance or one message title.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("level"); // "Nov", "Int", "Adv"; empty: as restored
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("title"); // empty: accepted; kSilent: ends silently
        QTest::addColumn<QStringList>("unchosen"); // options stored as not chosen
        const QStringList none;
        const QString noName = QStringLiteral("No Name Found.");
        const QString badAge = QStringLiteral("Invalid Age.");
        const QString badNumber = QStringLiteral("Problem with Practice Number.");
        // An empty name is reported even with an empty age and number, so the name is checked
        // first.
        QTest::newRow("empty name first") << "" << "" << "Nov" << "" << noName << none;
        // Only an empty name is refused; a single blank passes.
        QTest::newRow("blank name passes") << " " << "30" << "Nov" << "1" << "" << none;
        // Age 100 is accepted and 101 refused, so 100 is the upper limit.
        QTest::newRow("age 100") << "Ann" << "100" << "Nov" << "1" << "" << none;
        QTest::newRow("age 101") << "Ann" << "101" << "Nov" << "1" << badAge << none;
        // Text that is not a number, a number followed by words and a negative number are all
        // accepted as ages.
        QTest::newRow("age abc counts as 0") << "Ann" << "abc" << "Nov" << "1" << "" << none;
        QTest::newRow("age with words") << "Ann" << "25 years" << "Nov" << "1" << "" << none;
        QTest::newRow("negative age") << "Ann" << "-5" << "Nov" << "1" << "" << none;
        // A fraction over 100 and a number with a blank inside are refused like 101.
        QTest::newRow("age 100.5") << "Ann" << "100.5" << "Nov" << "1" << badAge << none;
        QTest::newRow("age 1 000") << "Ann" << "1 000" << "Nov" << "1" << badAge << none;
        // An empty age is refused, while "abc" is accepted.
        QTest::newRow("empty age") << "Ann" << "" << "Nov" << "1" << badAge << none;
        QTest::newRow("empty number") << "Ann" << "30" << "Nov" << "" << badNumber << none;
        // At Novice 5 is accepted and 10 refused; at Intermediate 4 is refused, and at Advanced 3
        // is accepted.
        QTest::newRow("5 at Novice") << "Ann" << "30" << "Nov" << "5" << "" << none;
        QTest::newRow("10 at Novice") << "Ann" << "30" << "Nov" << "10" << badNumber << none;
        QTest::newRow("4 at Intermediate") << "Ann" << "30" << "Int" << "4" << badNumber << none;
        QTest::newRow("3 at Advanced") << "Ann" << "30" << "Adv" << "3" << "" << none;
        // A trailing letter, blanks only and a fraction are refused as practice numbers.
        QTest::newRow("1a") << "Ann" << "30" << "Nov" << "1a" << badNumber << none;
        QTest::newRow("blanks") << "Ann" << "30" << "Adv" << "  " << badNumber << none;
        QTest::newRow("fraction") << "Ann" << "30" << "Nov" << "1.5" << badNumber << none;
        // A leading zero is accepted: "01" passes at Intermediate.
        QTest::newRow("01") << "Ann" << "30" << "Int" << "01" << "" << none;

        // A run-time error in reading the age ends the click without a word.
        QTest::newRow("age too large") << "Ann" << "1e400" << "Nov" << "1" << kSilent << none;
        QTest::newRow("age too large, negative") << "Ann" << "-1e400" << "Nov" << "1" << kSilent
                                                 << none;
        // The same silent end as the too-large ages, for a value written with the &H prefix.
        QTest::newRow("age &H, 64 bits") << "Ann" << "&H8000000000000000" << "Nov" << "1"
                                         << kSilent << none;

        // Stored choices can leave a group with nothing chosen.
        const QStringList levels{"New", "better", "best"};
        const QStringList styles{"everything", "onesecond", "twosecond"};
        const QStringList categories{"letter",    "number",    "numlett", "metro",    "statewide",
                                     "oneworld", "countries", "telenum", "sentences"};
        const QString noLevel = QStringLiteral("No Level Chosen.");
        QTest::newRow("no level") << "Ann" << "30" << "" << "1" << noLevel << levels;
        // An empty number is reported before the missing level.
        QTest::newRow("no level, after an empty number") << "Ann" << "30" << "" << "" << badNumber
                                                         << levels;
        // A missing level is reported before the number's range is checked, so 9 yields no number
        // message here.
        QTest::newRow("no level, before the number's range") << "Ann" << "30" << "" << "9"
                                                             << noLevel << levels;
        // An empty age is reported before the missing level or the empty number.
        QTest::newRow("no level, after the age") << "Ann" << "" << "" << "" << badAge << levels;
        // Advanced with 3 is a valid number, so the style check is reached.
        QTest::newRow("no style") << "Ann" << "30" << "Adv" << "3" << "No Practice Style Chosen."
                                  << styles;
        QTest::newRow("no category") << "Ann" << "30" << "Int" << "2" << "No Category Chosen."
                                     << categories;
        // The number's range is checked before the missing category, so 9 at Novice reports the
        // number.
        QTest::newRow("no category, after the number") << "Ann" << "30" << "Nov" << "9"
                                                       << badNumber << categories;
    }
    // clang-format on

    void okChecksNameAgeAndPracticeNumber()
    {
        QFETCH(QString, name);
        QFETCH(QString, age);
        QFETCH(QString, level);
        QFETCH(QString, number);
        QFETCH(QString, title);
        QFETCH(QStringList, unchosen);
        test::TestEnvironment env;
        // Storing before showing makes the restore leave the listed group empty.
        for (const QString &key : unchosen)
            test::storeSetting(key, QStringLiteral("False"));
        MenuWindow &menu = form<MenuWindow>.show();
        // An empty level column keeps the level as restored; otherwise the named option is chosen.
        if (!level.isEmpty())
            (level == u"Int"   ? menu.intermediateOption
             : level == u"Adv" ? menu.advancedOption
                               : menu.noviceOption)
                ->setValue(true);
        menu.nameBox->setText(name);
        menu.ageBox->setEditText(age);
        menu.practiceNumberBox->setEditText(number);
        env.clearMessages(); // the practice-number check may speak while typing
        // A marker id: acceptance must replace it, and any refusal must leave it.
        practice().TestID = QStringLiteral("earlier");
        menu.okButton->click();
        // Accepted: no message, the menu unloaded and the list window shown for the design style,
        // all at once.
        if (title.isEmpty()) {
            QVERIFY(env.messages().isEmpty());
            QVERIFY(!form<MenuWindow>.isLoaded());
            QVERIFY(test::isShown<ListWindow>());
            QVERIFY(practice().TestID != u"earlier");
            return;
        }
        if (title == kSilent) {
            QVERIFY(env.messages().isEmpty());
        } else {
            // Exactly one message with the row's title; the text is compared only for titles in
            // the table below.
            QCOMPARE(env.messages().size(), 1);
            QCOMPARE(env.messages().first().title, title);
            // The practice-number text starts with a blank.
            const QHash<QString, QString> texts{
                {"Problem with Practice Number.",
                 " Please type in a valid number or select a number from the list."},
                {"No Level Chosen.", "Please choose a level."},
                {"No Practice Style Chosen.", "Please choose a practice style."},
                {"No Category Chosen.", "Please choose a category."}};
            if (texts.contains(title))
                QCOMPARE(env.messages().first().text, texts.value(title));
        }
        // Refused or ended silently: the menu stays loaded and visible, its number text unchanged
        // and the practice id untouched.
        QVERIFY(form<MenuWindow>.isLoaded() && menu.isVisible());
        QCOMPARE(menu.practiceNumberBox->currentText(), number);
        QCOMPARE(practice().TestID, QStringLiteral("earlier"));
    }

    // Each row chooses Novice or Intermediate, types a number and expects a message or none.
    void practiceNumberCheckWhileTyping_data()
    {
        QTest::addColumn<bool>("novice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        QTest::newRow("4 at Novice") << true << "4" << false;
        QTest::newRow("6 at Novice") << true << "6" << true;
        QTest::newRow("letter") << true << "a" << true;
        QTest::newRow("0") << true << "0" << true;
        // At Novice, "10" passes while typing though Ok refuses 10 at Novice; as text "10" sorts
        // before the last item "5".
        QTest::newRow("10 sorts before 5") << true << "10" << false;
        // Intermediate's list ends at 3: "4" sorts after "3" and is refused, while "25" sorts
        // before it and passes.
        QTest::newRow("4 at Intermediate") << false << "4" << true;
        QTest::newRow("25 at Intermediate") << false << "25" << false;
    }

    void practiceNumberCheckWhileTyping()
    {
        QFETCH(bool, novice);
        QFETCH(QString, text);
        QFETCH(bool, message);
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        (novice ? menu.noviceOption : menu.intermediateOption)->setValue(true);
        // Setting the edit text alone runs the check, so any message is there at once.
        menu.practiceNumberBox->setEditText(text);
        QCOMPARE(env.messages().size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(
                env.messages().first().text,
                QStringLiteral("Please type in a valid number or select a number from the list."));
            QCOMPARE(env.messages().first().title, QStringLiteral("Problem with Practice Number."));
        }
        // The text stays as typed even when a message was shown.
        QCOMPARE(menu.practiceNumberBox->currentText(), text);
    }

    // The load restores the practice number before the level: it is checked
    // against the Novice list whatever level was stored.
    // clang-format off
    void practiceNumberCheckWhileLoading_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("intermediate");
        QTest::addColumn<bool>("message");
        // "4" is accepted at load though typing it at Intermediate is refused, because the check
        // runs against the Novice list still in place.
        QTest::newRow("4 stored at Intermediate") << "4" << "True" << false;
        QTest::newRow("6 stored") << "6" << "False" << true;
    }
    // clang-format on

    void practiceNumberCheckWhileLoading()
    {
        QFETCH(QString, number);
        QFETCH(QString, intermediate);
        QFETCH(bool, message);
        test::TestEnvironment env;
        test::storeSetting(QStringLiteral("num"), number);
        test::storeSetting(QStringLiteral("better"), intermediate);
        // The opposite value goes to New, so exactly one of Novice and Intermediate is restored as
        // chosen.
        test::storeSetting(QStringLiteral("New"), intermediate == u"True" ? "False" : "True");
        MenuWindow &menu = form<MenuWindow>.show();
        QCOMPARE(env.messages().size(), message ? 1 : 0);
        if (message)
            QCOMPARE(env.messages().first().title, QStringLiteral("Problem with Practice Number."));
        QCOMPARE(menu.practiceNumberBox->currentText(), number);
        // The level is restored whatever the number check said.
        QCOMPARE(menu.intermediateOption->value(), intermediate == u"True");
    }

    // clang-format off
    void secondsCheckKeepsWholeSeconds_data()
    {
        // A null string means no seconds key is stored, while an empty typed string is typed as
        // empty.
        QTest::addColumn<QString>("stored"); // null: not stored
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("word");
        // Whole seconds are kept exactly as typed, with a leading zero or blank.
        QTest::newRow("7") << QString() << "7" << "7" << "seconds";
        QTest::newRow("10") << QString() << "10" << "10" << "seconds";
        QTest::newRow("05") << QString() << "05" << "05" << "seconds";
        QTest::newRow("blank 5") << QString() << " 5" << " 5" << "seconds";
        // 12 and 0 are refused and the box gets back the stored seconds; with nothing stored it
        // gets 1 and the singular word.
        QTest::newRow("12, stored 4") << "4" << "12" << "4" << "seconds";
        QTest::newRow("12, nothing stored") << QString() << "12" << "1" << "second";
        QTest::newRow("0, stored 2") << "2" << "0" << "2" << "seconds";
        QTest::newRow("empty, stored 3") << "3" << "" << "3" << "seconds";
        // Fractions, negatives and letters are refused in the same way.
        QTest::newRow("1.5") << "6" << "1.5" << "6" << "seconds";
        QTest::newRow("-3") << QString() << "-3" << "1" << "second";
        QTest::newRow("letters") << "9" << "x" << "9" << "seconds";
        // A stored 0 is not put back: the box falls to 1 instead.
        QTest::newRow("bad stored value") << "0" << "11" << "1" << "second";
    }
    // clang-format on

    void secondsCheckKeepsWholeSeconds()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, word);
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        // The seconds are stored after the menu is shown, so the check reads storage when it
        // refuses, not at load.
        if (!stored.isNull()) {
            test::storeSetting(QStringLiteral("onetime"), stored);
            test::storeSetting(QStringLiteral("twotime"), stored);
        }
        // Both boxes get the same text so each check and each caption are compared.
        menu.oneItemSecondsBox->setEditText(typed);
        menu.twoItemsSecondsBox->setEditText(typed);
        QCOMPARE(menu.oneItemSecondsBox->currentText(), kept);
        QCOMPARE(menu.twoItemsSecondsBox->currentText(), kept);
        QCOMPARE(menu.oneItemOption->text(), QStringLiteral("One item every") + kBlank15 + word);
        QCOMPARE(menu.twoItemsOption->text(), QStringLiteral("Two items every") + kBlank15 + word);
    }

    // Each seconds box puts back the seconds stored under its own key; a box
    // whose key is not stored falls back to 1.
    void secondsCheckReadsTheBoxOwnKey()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        // Only onetime is stored: the one-item box refuses 12 back to 4, while the two-item box
        // falls to 1.
        test::storeSetting(QStringLiteral("onetime"), QStringLiteral("4"));
        menu.oneItemSecondsBox->setEditText(QStringLiteral("12"));
        menu.twoItemsSecondsBox->setEditText(QStringLiteral("12"));
        QCOMPARE(menu.oneItemSecondsBox->currentText(), QStringLiteral("4"));
        QCOMPARE(menu.twoItemsSecondsBox->currentText(), QStringLiteral("1"));
        test::storeSetting(QStringLiteral("twotime"), QStringLiteral("6"));
        // Empty text is refused too, and each box now takes its own stored key: 4 and 6.
        menu.oneItemSecondsBox->setEditText(QString());
        menu.twoItemsSecondsBox->setEditText(QString());
        QCOMPARE(menu.oneItemSecondsBox->currentText(), QStringLiteral("4"));
        QCOMPARE(menu.twoItemsSecondsBox->currentText(), QStringLiteral("6"));
    }

    // Stored choices can leave no level chosen: the menu then offers and checks
    // the three practices of the upper levels.
    void noLevelOffersThreePractices()
    {
        test::TestEnvironment env;
        for (const char *level : {"New", "better", "best"})
            test::storeSetting(QString::fromLatin1(level), QStringLiteral("False"));
        MenuWindow &menu = form<MenuWindow>.show();
        // No level is chosen after this restore.
        QVERIFY(!chosenLevel());
        QCOMPARE(listOf(menu.practiceNumberBox), (QStringList{"1", "2", "3"}));
        // With three practices offered, 3 passes and 4 brings exactly one message.
        menu.practiceNumberBox->setEditText(QStringLiteral("3"));
        QVERIFY(env.messages().isEmpty());
        menu.practiceNumberBox->setEditText(QStringLiteral("4"));
        QCOMPARE(env.messages().size(), 1);
    }

    void levelKeepsThePracticeNumberList()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        // Choosing Advanced swaps the list to three items but leaves the typed "5" with no
        // message, since a level change runs no number check.
        menu.practiceNumberBox->setEditText(QStringLiteral("5"));
        menu.advancedOption->setValue(true);
        QCOMPARE(listOf(menu.practiceNumberBox), (QStringList{"1", "2", "3"}));
        QCOMPARE(menu.practiceNumberBox->currentText(), QStringLiteral("5"));
        menu.noviceOption->setValue(true);
        // Choosing Novice twice must still leave five items, not more.
        menu.noviceOption->setValue(true);
        QCOMPARE(listOf(menu.practiceNumberBox), (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(env.messages().isEmpty());
    }

    void unloadGivesTheTimedWindowItsInterval_data()
    {
        // Style as a column type must be registered with Qt's meta-type system.
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("interval");
        // Seconds times 1000 give milliseconds, as with "05" giving 5000; all at once gets 0
        // whatever the seconds.
        QTest::newRow("all at once") << Style::All << "5" << 0;
        QTest::newRow("one item, 1") << Style::One << "1" << 1000;
        QTest::newRow("two items, 10") << Style::Two << "10" << 10000;
        QTest::newRow("two items, 05") << Style::Two << "05" << 5000;
    }

    void unloadGivesTheTimedWindowItsInterval()
    {
        QFETCH(Style, style);
        QFETCH(QString, seconds);
        QFETCH(int, interval);
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        menu.styleOption(style)->setValue(true);
        menu.oneItemSecondsBox->setEditText(seconds);
        menu.twoItemsSecondsBox->setEditText(seconds);
        // Unloading the menu loads the timed window and sets its showTimer interval from the
        // chosen style's seconds.
        form<MenuWindow>.unload();
        QVERIFY(form<TimedWindow>.isLoaded());
        QCOMPARE(form<TimedWindow>.loaded()->showTimer->interval(), interval);
        // Called again with the menu closed, it reads the choices the menu had.
        form<TimedWindow>.loaded()->showTimer->setInterval(0);
        MenuWindow::timeControl();
        QCOMPARE(form<TimedWindow>.loaded()->showTimer->interval(), interval);
        // timeControl reads the choices without loading the menu again.
        QVERIFY(!form<MenuWindow>.isLoaded());
    }

    void okOpensThePresentationOfTheChosenStyle()
    {
        test::TestEnvironment env;
        // A menu prepared for Ok with practice number 2 by the test helper.
        MenuWindow &menu = test::menuReadyForOk(QStringLiteral("2"));
        menu.oneItemOption->setValue(true);
        menu.oneItemSecondsBox->setEditText(QStringLiteral("3"));
        menu.worldCitiesOption->setValue(true);
        menu.okButton->click();
        QVERIFY(!form<MenuWindow>.isLoaded());
        QVERIFY(test::isShown<TimedWindow>());
        // The one-item style's 3 seconds give a 3000 ms interval.
        QCOMPARE(form<TimedWindow>.loaded()->showTimer->interval(), 3000);
        // The practice id is built from the world-cities category and the number 2.
        QCOMPARE(practice().TestID, QStringLiteral("wdcity2"));
        QVERIFY(practice().isSet(NovWorldOne));
        QCOMPARE(practice().ItemCount, 10);
        // Ok stores the choices before opening the window: the name set by the helper and the
        // one-item style as True.
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Ann"));
        QCOMPARE(test::storedSetting(QStringLiteral("onesecond")), QStringLiteral("True"));
    }

    // Settings that cannot be written: a folder in the file's place, or a good file
    // that cannot be replaced (its name leaves no room for a new file's name).
    void unsavedChoicesStillRunThePractice_data()
    {
        QTest::addColumn<bool>("goodFile");
        // mkpath creates a folder where the settings file should be, so no file can be written
        // there.
        QTest::newRow("folder in the file's place") << false;
        QTest::newRow("good file that cannot be replaced") << true;
    }

    void unsavedChoicesStillRunThePractice()
    {
        QFETCH(bool, goodFile);
        test::TestEnvironment env;
        QString path = env.settingsFile();
        const QByteArray good("[display]\nName=Old\nonetime=9\n");
        if (goodFile) {
            // 251 characters plus ".ini" give a 255-character file name.
            path = env.folder() + u'/' + QString(251, u's') + QStringLiteral(".ini");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(good);
            file.close();
            // Settings now read from and write to this file instead of the environment's.
            settings::useFileForTesting(path);
        } else {
            QVERIFY(QDir().mkpath(path));
        }

        MenuWindow &menu = test::menuReadyForOk(QStringLiteral("2"));
        menu.oneItemOption->setValue(true);
        menu.oneItemSecondsBox->setEditText(QStringLiteral("3"));
        menu.okButton->click();
        // The practice runs with the choices on screen.
        QVERIFY(!form<MenuWindow>.isLoaded());
        QVERIFY(test::isShown<TimedWindow>());
        QCOMPARE(form<TimedWindow>.loaded()->showTimer->interval(), 3000);
        QCOMPARE(practice().TestID, QStringLiteral("nl2"));
        // Exactly one "Choices Not Saved." message, whose text must name the path that failed.
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.messages().first().title, QStringLiteral("Choices Not Saved."));
        const QString told = env.messages().first().text;
        QVERIFY2(told.contains(path), qPrintable(told));

        // Told once: another practice and the welcome window's box say nothing more.
        form<TimedWindow>.loaded()->cancelClick();
        QVERIFY(form<MenuWindow>.isLoaded());
        test::menuReadyForOk().okButton->click();
        QVERIFY(!form<MenuWindow>.isLoaded());
        // Ticking the welcome window's box writes settings too, yet adds no second message.
        QTest::mouseClick(form<WelcomeWindow>.show().dontShowAgainCheck, Qt::LeftButton);
        QCOMPARE(env.messages().size(), 1);

        // The good file keeps its bytes and the folder stays a folder: nothing was written over
        // them.
        if (goodFile) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), good);
        } else {
            QVERIFY(QFileInfo(path).isDir());
        }
    }

    // Quit saves every key, including untouched options such as sentences as False, ends the
    // program once and leaves no form loaded.
    void quitSavesAndEnds()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        menu.nameBox->setText(QStringLiteral("Cy"));
        menu.quitButton->click();
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Cy"));
        QCOMPARE(test::storedSetting(QStringLiteral("sentences")), QStringLiteral("False"));
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
    }

    void closingTheMenuLeavesNoHiddenProgramRunning()
    {
        test::TestEnvironment env;
        // The hidden welcome window must not keep the program alive once the menu closes.
        welcomeCheck(); // the welcome window stays loaded, hidden
        MenuWindow &menu = form<MenuWindow>.show();
        menu.nameBox->setText(QStringLiteral("Di"));
        menu.close();
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Di"));
        // The program ends only after the events are processed, so the end follows the close
        // through the event queue.
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
    }

    // Shift+K runs Ok only when the window itself has focus: not with the name box focused, and
    // not with Ctrl added.
    void shiftKeysActOnlyWithTheWindowFocused()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        menu.nameBox->setFocus();
        QTest::keyClick(&menu, Qt::Key_K, Qt::ShiftModifier);
        QVERIFY(env.messages().isEmpty());
        menu.nameBox->clearFocus();
        QTest::keyClick(&menu, Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(env.messages().isEmpty());
        QTest::keyClick(&menu, Qt::Key_K, Qt::ShiftModifier);
        QCOMPARE(env.messages().size(), 1);
        // The name message shows that Ok ran, since the name is still empty.
        QCOMPARE(env.messages().first().title, QStringLiteral("No Name Found."));

        // A run-time error in Ok ends the key's Ok silently, as it ends a click's.
        menu.nameBox->setText(QStringLiteral("Ann"));
        menu.ageBox->setEditText(QStringLiteral("1e400"));
        QTest::keyClick(&menu, Qt::Key_K, Qt::ShiftModifier);
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(form<MenuWindow>.isLoaded() && menu.isVisible());
    }

    // A key pressed with Alt or Meta types into no box, where no button takes
    // it; Ctrl keys do as the line edit does, and AltGr characters type.
    // clang-format off
    void altAndMetaKeysTypeNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text"); // the character the key makes
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("types");
        // Named modifiers keep the key table short; the AltGr rows use the group switch and
        // Ctrl+Alt.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers meta = Qt::MetaModifier;
        // Each key carries the text it makes, so the expected typing is the box's text before plus
        // this text.
        const struct
        {
            const char *name;
            Qt::Key key;
            const char *text;
            Qt::KeyboardModifiers modifiers;
            bool types;
        } keys[] = {
            {"N", Qt::Key_N, "n", none, true},
            {"Shift+N", Qt::Key_N, "N", shift, true},
            {"Alt+N", Qt::Key_N, "n", alt, false},
            {"Alt+Shift+N", Qt::Key_N, "N", alt | shift, false},
            {"Alt+5", Qt::Key_5, "5", alt, false},
            {"Meta+N", Qt::Key_N, "n", meta, false},
            {"Meta+Shift+N", Qt::Key_N, "N", meta | shift, false},
            {"Ctrl+Meta+N", Qt::Key_N, "n", ctrl | meta, false},
            {"Ctrl+N", Qt::Key_N, "n", ctrl, false},
            {"AltGr+Q as the group switch", Qt::Key_At, "@", Qt::GroupSwitchModifier, true},
            {"AltGr+E as Ctrl+Alt", Qt::Key_E, "\u20ac", ctrl | alt, true},
        };
        // Every box with every key: 5 boxes times 11 keys give 55 rows.
        for (const QString &box : kBoxes) {
            for (const auto &k : keys)
                QTest::addRow("%s, %s", qPrintable(box), k.name)
                    << box << int(k.key) << QString::fromUtf8(k.text) << k.modifiers << k.types;
        }
    }
    // clang-format on

    void altAndMetaKeysTypeNothing()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, types);
        test::TestEnvironment env;
        MenuWindow &menu = showActiveMenu();
        auto *control = menu.findChild<QWidget *>(box);
        QLineEdit *edit = editOf(control);
        QVERIFY(edit);
        control->setFocus();
        // The cursor goes to the end with nothing selected, so a typed character is appended.
        edit->end(false);
        const QString before = edit->text();
        // What the box typed, before the menu's own checks of the text.
        QSignalSpy typed(edit, &QLineEdit::textEdited);

        // The event carries its text explicitly, the character the key makes under its modifiers.
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(key), text, modifiers);

        // A key that types edits the box once, giving the text before plus its character.
        if (types) {
            QCOMPARE(typed.size(), 1);
            QCOMPARE(typed.first().first().toString(), before + text);
            return;
        }
        // A key that types nothing leaves the text, raises no message, and keeps the focus in the
        // box.
        QVERIFY(typed.isEmpty());
        QCOMPARE(edit->text(), before);
        QVERIFY(env.messages().isEmpty());
        QCOMPARE(QApplication::focusWidget(), control);
    }

    // The buttons' access keys press them from every box (the click follows
    // the press on a timer), and type nothing.
    void accessKeysClickTheirButtons_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        const struct
        {
            Qt::Key key;
            const char *button;
        } accessKeys[] = {
            {Qt::Key_K, "Command1"}, {Qt::Key_Q, "Command2"}, {Qt::Key_H, "Command3"}};
        // Every box with each of the three access keys: 15 rows.
        for (const QString &box : kBoxes) {
            for (const auto &[key, button] : accessKeys)
                QTest::addRow("%s, %s", qPrintable(box), button)
                    << box << int(key) << QString::fromLatin1(button);
        }
    }

    void accessKeysClickTheirButtons()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, button);
        test::TestEnvironment env;
        MenuWindow &menu = showActiveMenu();
        auto *control = menu.findChild<QWidget *>(box);
        auto *pushButton = menu.findChild<QPushButton *>(button);
        QSignalSpy pressed(pushButton, &QPushButton::pressed);
        QSignalSpy typed(editOf(control), &QLineEdit::textEdited);
        control->setFocus();

        // Alt with the button's key; the box holds the focus, so the key must reach the button
        // from there.
        QTest::keyClick(control, Qt::Key(key), Qt::AltModifier);

        // The button is pressed once and still down; only the press is checked, not the later
        // click.
        QCOMPARE(pressed.size(), 1);
        QVERIFY(pushButton->isDown());
        // The access key adds no character to the box.
        QVERIFY(typed.isEmpty());
    }

    // The name and the age are kept whole however long, on screen and in the
    // stored choices, beyond the line edit's usual limit of 32767 characters.
    void longNameAndAgeAreKeptWhole()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        // 100000 characters, well past the line edit's limit.
        const QString name(100000, u'n');
        // Age text of 100000 characters in all: "42" plus 99998 letters.
        const QString age = QStringLiteral("42") + QString(99998, u'y');
        // Pasting with Ctrl+V from the clipboard puts each long text in with one key.
        const auto paste = [](QWidget *box, const QString &text) {
            QApplication::clipboard()->setText(text);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        };
        paste(menu.nameBox, name);
        paste(menu.ageBox, age);
        QCOMPARE(menu.nameBox->text(), name);
        QCOMPARE(menu.ageBox->currentText(), age);

        // The stored keys hold the whole texts, and the next menu shows them whole.
        form<MenuWindow>.unload();
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), name);
        QCOMPARE(test::storedSetting(QStringLiteral("Age")), age);
        MenuWindow &again = form<MenuWindow>.show();
        QCOMPARE(again.nameBox->text(), name);
        QCOMPARE(again.ageBox->currentText(), age);
    }

    // The text box and the combo boxes use the default font, those in the bold
    // frames too; the frames and options keep the design's bold font.
    void boxesUseTheDefaultFont()
    {
        test::TestEnvironment env;
        MenuWindow &menu = form<MenuWindow>.show();
        for (const QString &box : kBoxes) {
            auto *control = menu.findChild<QWidget *>(box);
            // Both the box and its line edit are compared, since a combo box's editor is a
            // separate widget.
            QVERIFY2(control->font() == QApplication::font(), qPrintable(box));
            QVERIFY2(editOf(control)->font() == QApplication::font(), qPrintable(box));
        }
        // The design's bold font of 8.25 points.
        const QFont bold = designFont(8.25, true);
        for (const QGroupBox *frame : menu.findChildren<QGroupBox *>())
            QVERIFY2(frame->font() == bold, qPrintable(frame->objectName()));
        const QList<OptionButton *> options = menu.findChildren<OptionButton *>();
        // A non-empty list keeps the loop from passing with nothing checked.
        QVERIFY(!options.isEmpty());
        for (const OptionButton *option : options)
            QVERIFY2(option->font() == bold, qPrintable(option->objectName()));
    }

    void helpShowsTheHelpFile()
    {
        test::TestEnvironment env;
        // The case deletes and writes the help file, so it runs on the environment's copy of the
        // assets.
        env.useCopyOfAssets();
        MenuWindow &menu = form<MenuWindow>.show();
        // With no help file, the click shows no viewer and no message.
        QFile::remove(datapaths::helpFile());
        menu.helpButton->click();
        QVERIFY(!isHelpViewerVisible());
        QVERIFY(env.messages().isEmpty());

        // The folder may be gone with the file, so it is created before a small HTML file is
        // written.
        QDir().mkpath(QFileInfo(datapaths::helpFile()).path());
        QFile file(datapaths::helpFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>Quenzo</h1></body></html>");
        file.close();
        menu.helpButton->click();
        QVERIFY(isHelpViewerVisible());
        // The viewer shows the help file by its absolute path.
        QCOMPARE(helpViewerFile(), QFileInfo(datapaths::helpFile()).absoluteFilePath());
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(TestMenu)
#include "tst_menuwindow.moc"
