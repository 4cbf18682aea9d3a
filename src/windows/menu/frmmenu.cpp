/*
 * Builds the menu window and carries its choices from load to unload. The constructor lays out the
 * controls from twip sizes and connects each handler under endSilentlyOnError. On load, BindMenu
 * points the shared menu references at the controls; restoreChoices then writes the stored
 * settings back; GetComboInfo and ChangeWord match the practice-number list and the captions to
 * the result. BindMenu must come first, because those later steps read the level and seconds
 * through the references. Ok validates the choices, runs a test selector, unloads the menu and
 * shows the timed or the exercise window. Unloading freezes the references, saves the choices and
 * sets the timed window's timer interval.
 */
#include "windows/menu/frmmenu.h"

#include "windows/presentation/frmmemexercise.h"
#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/settingsstore.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/placement.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "windows/presentation/frmtimed.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <utility>

namespace quenzo {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCream(255, 255, 192);

const QString kPracticeNumberTitle = QStringLiteral("Problem with Practice Number.");
const QString kPracticeNumberText =
    QStringLiteral("Please type in a valid number or select a number from the list.");

// Picks "seconds" when the number is above 1, so "3" gives the words, 15 blanks, then "seconds",
// and "1" gives "second". The blanks are the gap that placeOverBlanks lays the seconds box over.
// Unlike secondsOf, this does not catch a RuntimeError from convert::toNumber, so any such error
// goes to the caller's endSilentlyOnError.
QString timedCaption(const char *words, const QString &secondsText)
{
    const QString word = convert::toNumber(secondsText) > 1 ? QStringLiteral("seconds")
                                                            : QStringLiteral("second");
    return QString::fromLatin1(words) + QString(15, u' ') + word;
}

// A combo box's list, replaced without touching the text in its edit field.
void setComboList(QComboBox *box, const QStringList &items)
{
    // Without the blocker, clearing and refilling would fire editTextChanged, and for Combo2 that
    // runs practiceNumberCheck and its warning. The index is then set to -1 so that no list entry
    // is selected, and the earlier text is put back.
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// Gives "1" through last, so 3 gives "1","2","3"; a last below 1 gives an empty list.
QStringList numberList(int last)
{
    QStringList items;
    for (int n = 1; n <= last; ++n)
        items.append(QString::number(n));
    return items;
}

// With NoInsert, typed text is never added to the list. With no completer, typing "1" is not
// completed to "10" from the seconds list.
QComboBox *makeCombo(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *box = makeControl<QComboBox>(parent, name, left, top, width, height);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    return box;
}

// Lays a seconds box over the blanks of its timed style's caption, so that the
// style reads as its words, the box with the number, then "second(s)".
void placeOverBlanks(QComboBox *box, const OptionButton *style, const char *words)
{
    // Finds where the caption text starts inside the radio button, past the indicator, using the
    // button's own style.
    QStyleOptionButton option;
    option.initFrom(style);
    const QRect text = style->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, style);
    const QFontMetrics metrics(style->font());
    // Example: the blanks start at the button's x, plus the caption's offset, plus the pixel width
    // of "One item every".
    const int blanksStart = style->x() + text.x() + metrics.horizontalAdvance(QString::fromLatin1(words));
    const int blanksWidth = metrics.horizontalAdvance(QString(15, u' '));
    // Centres the box within the blanks; a box wider than the blanks starts at their left edge.
    // Only x changes, and y stays where makeControl put it.
    box->move(blanksStart + qMax(0, (blanksWidth - box->width()) / 2), box->y());
}

// The seconds a timed style's text names, when it is a whole number from 1 to 10.
std::optional<int> secondsOf(const QString &text)
{
    // "2.5", "0" and "11" fail the range or whole-number test, and text that convert::toNumber
    // rejects lands in the catch; each of these gives nullopt.
    try {
        const double number = convert::toNumber(text);
        if (number >= 1 && number <= 10 && number == static_cast<int>(number))
            return static_cast<int>(number);
    } catch (const RuntimeError &) {
    }
    return std::nullopt;
}

// A choice as the settings keep it: an option as "True" or "False", a box's text.
QString storedForm(const QWidget *control)
{
    // The final branch serves Text1, the only line edit that storedChoices lists.
    if (const auto *option = qobject_cast<const OptionButton *>(control))
        return convert::truthText(option->value());
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    return qobject_cast<const QLineEdit *>(control)->text();
}

// Writes a stored choice into its control, which runs the control's own handlers.
void restoreInto(QWidget *control, const QString &stored)
{
    // The combo boxes' editTextChanged handlers run here, so restoring Combo2 can raise the
    // practice-number warning, and restoring Combo3 or Combo4 runs secondsCheck.
    if (auto *option = qobject_cast<OptionButton *>(control))
        option->setValue(convert::toTruth(stored));
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->setEditText(stored);
    else
        qobject_cast<QLineEdit *>(control)->setText(stored);
}

} // namespace

frmMenu::frmMenu()
{
    setObjectName(QStringLiteral("frmMenu"));
    // The title is padded with 52 blanks before "Menu".
    setWindowTitle(QString(52, u' ') + QStringLiteral("Menu"));
    setWindowIcon(programWindowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackColor(this, kWhite);
    // All positions and sizes in this constructor are in twips; here the fixed client size 7740 by
    // 5490 twips is turned into pixels.
    const QSize client = twips::toPixels(0, 0, 7740, 5490).size();
    setFixedSize(client);

    Shape1 = makeControl<Shape>(this, "Shape1", 240, 120, 7215, 5055);
    Shape1->setFillColor(kCream);
    Shape1->setBorderColor(Qt::black);

    const QFont bold = designFont(8.25, true);
    auto styled = [&](QWidget *control) {
        setBackColor(control, kCream);
        control->setFont(bold);
    };
    auto frame = [&](const char *name, const QString &caption, int l, int t, int w, int h) {
        auto *box = makeControl<Frame>(this, name, l, t, w, h, caption);
        styled(box);
        return box;
    };
    auto option = [&](QWidget *parent, const char *name, const QString &caption, int l, int t,
                      int w, int h) {
        auto *button = makeControl<OptionButton>(parent, name, l, t, w, h, caption);
        styled(button);
        return button;
    };

    Label3 = makeControl<Label>(this, "Label3", 600, 240, 6735, 255,
                                tr("Please type your name and age, then choose from the "
                                   "available options below."));
    styled(Label3);

    Frame5 = frame("Frame5", tr("Personal"), 480, 600, 6735, 615);
    Label1 = makeControl<Label>(Frame5, "Label1", 1200, 240, 615, 255, tr("Name"));
    styled(Label1);
    Label2 = makeControl<Label>(Frame5, "Label2", 4920, 240, 495, 255, tr("Age"));
    styled(Label2);
    // Text1 and Combo1 belong to the window, not to Frame5, so their coordinates are window
    // coordinates placed over the frame.
    Text1 = makeControl<QLineEdit>(this, "Text1", 2280, 840, 1935, 285);
    Combo1 = makeCombo(this, "Combo1", 6000, 840, 855, 315);

    Frame1 = frame("Frame1", tr("Level"), 480, 1320, 1815, 1575);
    OptNov = option(Frame1, "OptNov", tr("Novice"), 240, 360, 1095, 255);
    OptInt = option(Frame1, "OptInt", tr("Intermediate"), 240, 720, 1455, 255);
    OptAdv = option(Frame1, "OptAdv", tr("Advanced"), 240, 960, 1215, 495);
    // These defaults hold only until the load restores the stored choices.
    OptNov->setChecked(true);

    Frame2 = frame("Frame2", tr("Practice Style"), 2400, 1320, 3615, 1575);
    OptAll = option(Frame2, "OptAll", tr("All items at once"), 120, 360, 2295, 195);
    OptOne = option(Frame2, "OptOne", QStringLiteral("One item every") + QString(15, u' ')
                                          + QStringLiteral("second"),
                    120, 720, 3375, 375);
    Combo3 = makeCombo(Frame2, "Combo3", 1920, 720, 615, 315);
    opttwo = option(Frame2, "opttwo", QStringLiteral("Two items every") + QString(14, u' ')
                                          + QStringLiteral("second"),
                    120, 1200, 3375, 255);
    Combo4 = makeCombo(Frame2, "Combo4", 1920, 1200, 615, 315);
    OptAll->setChecked(true);
    // Each seconds box starts at "1" and is raised above its sibling option button, whose caption
    // runs underneath it.
    for (QComboBox *seconds : {Combo3, Combo4}) {
        seconds->addItems(numberList(10));
        seconds->setEditText(QStringLiteral("1"));
        seconds->raise();
    }
    placeOverBlanks(Combo3, OptOne, "One item every");
    placeOverBlanks(Combo4, opttwo, "Two items every");

    Frame4 = frame("Frame4", tr("Practice No."), 6120, 1320, 1215, 1575);
    Combo2 = makeCombo(Frame4, "Combo2", 120, 360, 735, 315);
    // The design list is "1" to "3" even though Novice is ticked; GetComboInfo refills it by level
    // when the window loads.
    setComboList(Combo2, numberList(3));

    Frame3 = frame("Frame3", tr("Categories"), 480, 3120, 6855, 1575);
    OptLet = option(Frame3, "OptLet", tr("Letters"), 240, 240, 975, 255);
    OptNum = option(Frame3, "OptNum", tr("Numbers"), 240, 600, 1215, 255);
    OptAlph = option(Frame3, "OptAlph", tr("Alphanumeric Characters"), 240, 960, 1695, 375);
    OptCit = option(Frame3, "OptCit", tr("U.S.Cities"), 2160, 240, 1335, 255);
    OptState = option(Frame3, "OptState", tr("U.S.States"), 2160, 600, 1455, 255);
    OptWorld = option(Frame3, "OptWorld", tr("World Cities"), 2160, 1080, 1455, 255);
    OptCount = option(Frame3, "OptCount", tr("Countries"), 4320, 240, 1455, 255);
    OptTel = option(Frame3, "OptTel", tr("Telephone Numbers"), 4320, 600, 2175, 255);
    OptMan = option(Frame3, "OptMan", tr("People"), 4320, 960, 1215, 375);
    OptLet->setChecked(true);

    Command1 = makeControl<QPushButton>(this, "Command1", 4320, 4920, 855, 375, tr("O&k"));
    Command2 = makeControl<QPushButton>(this, "Command2", 5280, 4920, 855, 375, tr("&Quit"));
    Command3 = makeControl<QPushButton>(this, "Command3", 6240, 4920, 735, 375, tr("&Help"));
    // Turning off auto-default keeps a focused button from becoming the default button.
    for (QPushButton *button : {Command1, Command2, Command3})
        button->setAutoDefault(false);

    // The seconds boxes come last in tab order, after the buttons, even though they sit inside the
    // style frame.
    const QList<QWidget *> focusOrder{Text1,   Combo1,  OptNov,  OptInt,   OptAdv,   OptAll,
                                      OptOne,  opttwo,  Combo2,  OptLet,   OptNum,   OptAlph,
                                      OptCit,  OptState, OptWorld, OptCount, OptTel, OptMan,
                                      Command1, Command2, Command3, Combo3,  Combo4};
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &frmMenu::okClick);
    connect(Command2, &QPushButton::clicked, this, &frmMenu::quitClick);
    connect(Command3, &QPushButton::clicked, this, &frmMenu::helpClick);
    // editTextChanged fires on each keystroke, so the warning can appear part-way through typing.
    connect(Combo2, &QComboBox::editTextChanged, this, [this] {
        endSilentlyOnError([this] { practiceNumberCheck(); });
    });
    connect(Combo3, &QComboBox::editTextChanged, this, [this] {
        endSilentlyOnError([this] { secondsCheck(Combo3, QStringLiteral("onetime")); });
    });
    connect(Combo4, &QComboBox::editTextChanged, this, [this] {
        endSilentlyOnError([this] { secondsCheck(Combo4, QStringLiteral("twotime")); });
    });
    // activated fires only when an entry is picked from the list; typed text reaches ChangeWord
    // through secondsCheck instead.
    for (QComboBox *seconds : {Combo3, Combo4}) {
        connect(seconds, &QComboBox::activated, this,
                [this] { endSilentlyOnError([this] { ChangeWord(); }); });
    }
    // Changing the level changes how many practices can be chosen, so the number list is refilled.
    for (OptionButton *level : {OptNov, OptInt, OptAdv}) {
        connect(level, &OptionButton::click, this,
                [this] { endSilentlyOnError([this] { GetComboInfo(); }); });
    }
}

// saveChoices relies on this layout: entry 9 ("letter") is the first category and the two seconds
// boxes are the last entries. Restoring the seconds last puts them after the styles and the
// practice number.
QList<frmMenu::StoredChoice> frmMenu::storedChoices() const
{
    // In the order in which they are restored.
    return {{"Name", Text1},       {"Age", Combo1},         {"num", Combo2},
            {"New", OptNov},       {"better", OptInt},      {"best", OptAdv},
            {"everything", OptAll}, {"onesecond", OptOne},  {"twosecond", opttwo},
            {"letter", OptLet},    {"number", OptNum},      {"numlett", OptAlph},
            {"metro", OptCit},     {"statewide", OptState}, {"oneworld", OptWorld},
            {"countries", OptCount}, {"telenum", OptTel},   {"sentences", OptMan},
            {"onetime", Combo3},   {"twotime", Combo4}};
}

void frmMenu::BindMenu()
{
    endSilentlyOnError([this] {
        MenuReferences &refs = menuRefs();
        refs.bind(MenuName, Text1);
        refs.bind(MenuAge, Combo1);
        refs.bind(MenuNovice, OptNov);
        refs.bind(MenuAlphanumeric, OptAlph);
        refs.bind(MenuIntermediate, OptInt);
        refs.bind(MenuAdvanced, OptAdv);
        refs.bind(MenuAllAtOnce, OptAll);
        refs.bind(MenuUSCities, OptCit);
        refs.bind(MenuOneItem, OptOne);
        refs.bind(MenuTwoItems, opttwo);
        refs.bind(MenuLetters, OptLet);
        refs.bind(MenuNumbers, OptNum);
        refs.bind(MenuUSStates, OptState);
        refs.bind(MenuWorldCities, OptWorld);
        refs.bind(MenuCountries, OptCount);
        refs.bind(MenuTelephone, OptTel);
        refs.bind(MenuPeople, OptMan);
        // Combo2 is bound twice, here and as MenuPracticeNo2 below, so both references read the
        // same box.
        refs.bind(MenuPracticeNo, Combo2);
        // TimedTimer reaches the timed window's timer; binding it loads that
        // window, hidden, when it is not loaded.
        TimedTimer();
        refs.bind(MenuOneSeconds, Combo3);
        refs.bind(MenuTwoSeconds, Combo4);
        refs.bind(MenuPracticeNo2, Combo2);
    });
}

void frmMenu::loadEvent()
{
    endSilentlyOnError([this] {
        // Each step below depends on the ones before it: restoring after binding lets the handlers
        // it triggers read this window's controls, and the list and captions are set last from the
        // restored values.
        CenterForm(*this);
        BindMenu();
        restoreChoices();
        GetComboInfo();
        ChangeWord();
    });
}

void frmMenu::restoreChoices()
{
    for (const StoredChoice &choice : storedChoices()) {
        const QString key = QString::fromLatin1(choice.key);
        // The control's present form is passed as the fallback, so a key with nothing stored
        // leaves its design default.
        restoreInto(choice.control, settings::read(key, storedForm(choice.control)));
    }
}

void frmMenu::unloadEvent()
{
    // The windows that follow the menu go on reading its choices as they are now.
    menuRefs().keepValues();
    // The practice runs with the choices on screen, whether or not they could be
    // saved (the user is told when they could not).
    endSilentlyOnError([this] { saveChoices(); });
    TimeControl();
}

void frmMenu::saveChoices()
{
    // Saved together, in this order: the seconds right after the styles.
    QList<StoredChoice> choices = storedChoices();
    // Moves the seconds into place before the categories. takeLast removes "twotime" and inserts
    // it at 9; the second takeLast removes "onetime" and inserts it at 9, pushing "twotime" to 10
    // and "letter" to 11.
    const qsizetype firstCategory = 9;
    choices.insert(firstCategory, choices.takeLast());
    choices.insert(firstCategory, choices.takeLast());
    QList<settings::Entry> entries;
    for (const StoredChoice &choice : std::as_const(choices))
        entries.append({QString::fromLatin1(choice.key), storedForm(choice.control)});
    settings::save(entries);
}

void frmMenu::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Shift with no other modifier counts; K, Q and H then act as Ok, Quit and Help.
    if (!isShiftAlone(modifiers))
        return;
    switch (key) {
    case Qt::Key_K:
        okClick();
        break;
    case Qt::Key_Q:
        quitClick();
        break;
    case Qt::Key_H:
        helpClick();
        break;
    default:
        break;
    }
}

void frmMenu::okClick()
{
    endSilentlyOnError([this] {
        if (Text1->text().isEmpty()) {
            showMessage(tr("Please type in your name."), tr("No Name Found."));
            return;
        }
        const QString age = Combo1->currentText();
        // Refuses an empty age and any age whose leading number is above 100, such as "120".
        if (age.isEmpty() || convert::leadingNumber(age) > 100) {
            showMessage(tr("Please type in your age."), tr("Invalid Age."));
            return;
        }
        // A practice number that the chosen level does not have would open an
        // empty practice, or an earlier one: it is refused like an empty one.
        const QString number = Combo2->currentText();
        const auto refuseNumber = [] {
            showMessage(u' ' + kPracticeNumberText, kPracticeNumberTitle);
        };
        // An empty number is refused before the groups are checked, with the same leading-blank
        // message as a number the level lacks.
        if (number.isEmpty())
            return refuseNumber();
        // Stored choices can leave a group with nothing chosen, and the selection
        // would then open the previous practice. The groups are checked in the
        // window's order; the level before the number's range, which depends on it.
        if (!chosenLevel()) {
            showMessage(tr("Please choose a level."), tr("No Level Chosen."));
            return;
        }
        if (!chosenStyle()) {
            showMessage(tr("Please choose a practice style."), tr("No Practice Style Chosen."));
            return;
        }
        if (!isPracticeOfLevel(number, chosenLevel()))
            return refuseNumber();
        if (!chosenCategory()) {
            showMessage(tr("Please choose a category."), tr("No Category Chosen."));
            return;
        }
        Selecttest();
    });
}

void frmMenu::quitClick()
{
    // Unloads every form; unlike the other buttons, this has no endSilentlyOnError around it.
    Forms::unloadAll();
}

void frmMenu::helpClick()
{
    endSilentlyOnError([this] {
        CommonDialog1.ShowHelpFile();
    });
}

void frmMenu::Selecttest()
{
    endSilentlyOnError([this] {
        // Any selector other than the three named cases, NoviceFirst among them, goes to
        // Checktest1.
        switch (selectorFor(chosenLevel(), chosenCategory())) {
        case Selector::Advanced:
            Checktest4();
            break;
        case Selector::Intermediate:
            Checktest3();
            break;
        case Selector::NoviceSecond:
            Checktest2();
            break;
        default:
            Checktest1();
            break;
        }
        Showtest();
    });
}

void frmMenu::Checktest1()
{
    runSelector(Selector::NoviceFirst);
}

void frmMenu::Checktest2()
{
    runSelector(Selector::NoviceSecond);
}

void frmMenu::Checktest3()
{
    runSelector(Selector::Intermediate);
}

void frmMenu::Checktest4()
{
    runSelector(Selector::Advanced);
}

void frmMenu::Showtest()
{
    Opentest();
}

void frmMenu::Opentest()
{
    endSilentlyOnError([] {
        // Whether the style is timed is read before the menu unloads.
        const bool timed = isChosen(MenuOneItem) || isChosen(MenuTwoItems);
        SetItemCount();
        form<frmMenu>.unload();
        if (timed)
            form<frmtimed>.show();
        else
            form<FrmMemExercise>.show();
    });
}

void frmMenu::practiceNumberCheck()
{
    const QString text = Combo2->currentText();
    const QString last = isChosen(MenuNovice) ? QStringLiteral("5") : QStringLiteral("3");
    // Compares text by character codes, not numbers: against "5", "10" passes because "1" sorts
    // before "5", and at a level other than Novice "4" warns because it sorts after "3". It only
    // warns and leaves the text alone.
    if (text.isEmpty() || text == u"0" || text > last)
        showMessage(kPracticeNumberText, kPracticeNumberTitle);
}

void frmMenu::secondsCheck(QComboBox *box, const QString &key)
{
    // Every text the box keeps names whole seconds from 1 to 10; any other is
    // replaced by the stored seconds, or 1 when those are no better.
    if (!secondsOf(box->currentText())) {
        // setEditText fires editTextChanged again, so this runs a second time on the replacement
        // text, which passes. Example: "12" is replaced by a stored "4", or by "1" when the stored
        // text is also invalid.
        const QString stored = settings::read(key, box->currentText());
        box->setEditText(secondsOf(stored) ? stored : QStringLiteral("1"));
    }
    ChangeWord();
}

void frmMenu::ChangeWord()
{
    OptOne->setText(timedCaption("One item every", Combo3->currentText()));
    opttwo->setText(timedCaption("Two items every", Combo4->currentText()));
}

void frmMenu::TimeControl()
{
    // Static, because it reads the frozen references and not the controls.
    endSilentlyOnError([] {
        const struct
        {
            MenuRef style;
            MenuRef seconds;
        } timedStyles[] = {{MenuOneItem, MenuOneSeconds}, {MenuTwoItems, MenuTwoSeconds}};
        // When both timed styles read as chosen, the later one's interval wins. Invalid seconds
        // leave the interval as it was; 3 seconds gives 3000 ms.
        for (const auto &timed : timedStyles) {
            if (!isChosen(timed.style))
                continue;
            if (const std::optional<int> seconds = secondsOf(menuText(timed.seconds)))
                TimedTimer().setInterval(*seconds * 1000);
        }
    });
}

void frmMenu::GetComboInfo()
{
    // Novice gives 1 to 5; any other level, or none, gives 1 to 3. The typed number is kept.
    setComboList(Combo2, numberList(isChosen(MenuNovice) ? 5 : 3));
}

} // namespace quenzo
