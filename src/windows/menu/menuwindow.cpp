#include "windows/menu/menuwindow.h"

#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/runtimeerror.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/storedchoices.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <optional>
#include <type_traits>

namespace quenzo {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kCream(255, 255, 192);

const QString kPracticeNumberTitle = QStringLiteral("Problem with Practice Number.");
const QString kPracticeNumberText =
    QStringLiteral("Please type in a valid number or select a number from the list.");

QString timedCaption(const char *words, const QString &secondsText)
{
    const QString word = convert::toNumber(secondsText) > 1 ? QStringLiteral("seconds")
                                                            : QStringLiteral("second");
    return QString::fromLatin1(words) + QString(15, u' ') + word;
}

// A combo box's list, replaced without touching the text in its edit field.
void setComboList(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

QStringList numberList(int last)
{
    QStringList items;
    for (int n = 1; n <= last; ++n)
        items.append(QString::number(n));
    return items;
}

// An editable combo box in the default font, also inside a frame of the design
// font, into which Alt and Meta keys type nothing.
QComboBox *makeCombo(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *box = makeControl<QComboBox>(parent, name, left, top, width, height);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    useDefaultFont(box);
    typeNothingWithAltOrMeta(box);
    return box;
}

// Lays a seconds box over the blanks of its timed style's caption, so that the
// style reads as its words, the box with the number, then "second(s)".
void placeOverBlanks(QComboBox *box, const OptionButton *style, const char *words)
{
    QStyleOptionButton option;
    option.initFrom(style);
    const QRect text = style->style()->subElementRect(QStyle::SE_RadioButtonContents, &option,
                                                      style);
    const QFontMetrics metrics(style->font());
    const int blanksStart = style->x() + text.x()
                            + metrics.horizontalAdvance(QString::fromLatin1(words));
    const int blanksWidth = metrics.horizontalAdvance(QString(15, u' '));
    box->move(blanksStart + qMax(0, (blanksWidth - box->width()) / 2), box->y());
}

// The seconds a timed style's text names, when it is a whole number from 1 to 10.
std::optional<int> secondsOf(const QString &text)
{
    try {
        const double number = convert::toNumber(text);
        if (number >= 1 && number <= 10 && number == static_cast<int>(number))
            return static_cast<int>(number);
    } catch (const RuntimeError &) {
    }
    return std::nullopt;
}

// A reader of one of the menu's controls for the menu references: it reads the
// control through a guarded pointer, so it reads nothing once the control is gone.
template <typename Control, typename Read>
auto readerOf(Control *control, Read read)
{
    using Value = std::invoke_result_t<Read, const Control &>;
    return [guarded = QPointer<Control>(control), read]() -> std::optional<Value> {
        if (!guarded)
            return std::nullopt;
        return std::invoke(read, *guarded);
    };
}

} // namespace

MenuWindow::MenuWindow()
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QString(52, u' ') + QStringLiteral("Menu"));
    setWindowIcon(programWindowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackColor(this, kWhite);
    const QSize client = twips::toPixels(0, 0, 7740, 5490).size();
    setFixedSize(client);

    panelShape = makeControl<Shape>(this, "Shape1", 240, 120, 7215, 5055);
    panelShape->setFillColor(kCream);
    panelShape->setBorderColor(Qt::black);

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

    instructionLabel = makeControl<Label>(this, "Label3", 600, 240, 6735, 255,
                                          tr("Please type your name and age, then choose from "
                                             "the available options below."));
    styled(instructionLabel);

    personalGroup = frame("Frame5", tr("Personal"), 480, 600, 6735, 615);
    nameCaption = makeControl<Label>(personalGroup, "Label1", 1200, 240, 615, 255, tr("Name"));
    styled(nameCaption);
    ageCaption = makeControl<Label>(personalGroup, "Label2", 4920, 240, 495, 255, tr("Age"));
    styled(ageCaption);
    nameBox = makeControl<QLineEdit>(this, "Text1", 2280, 840, 1935, 285);
    typeNothingWithAltOrMeta(nameBox);
    ageBox = makeCombo(this, "Combo1", 6000, 840, 855, 315);
    // Name and age are kept whole, however long.
    allowAnyLength(nameBox);
    allowAnyLength(ageBox->lineEdit());

    levelGroup = frame("Frame1", tr("Level"), 480, 1320, 1815, 1575);
    noviceOption = option(levelGroup, "OptNov", tr("Novice"), 240, 360, 1095, 255);
    intermediateOption = option(levelGroup, "OptInt", tr("Intermediate"), 240, 720, 1455, 255);
    advancedOption = option(levelGroup, "OptAdv", tr("Advanced"), 240, 960, 1215, 495);
    noviceOption->setChecked(true);

    styleGroup = frame("Frame2", tr("Practice Style"), 2400, 1320, 3615, 1575);
    allAtOnceOption = option(styleGroup, "OptAll", tr("All items at once"), 120, 360, 2295, 195);
    oneItemOption =
        option(styleGroup, "OptOne",
               QStringLiteral("One item every") + QString(15, u' ') + QStringLiteral("second"), 120,
               720, 3375, 375);
    oneItemSecondsBox = makeCombo(styleGroup, "Combo3", 1920, 720, 615, 315);
    twoItemsOption =
        option(styleGroup, "opttwo",
               QStringLiteral("Two items every") + QString(14, u' ') + QStringLiteral("second"),
               120, 1200, 3375, 255);
    twoItemsSecondsBox = makeCombo(styleGroup, "Combo4", 1920, 1200, 615, 315);
    allAtOnceOption->setChecked(true);
    for (QComboBox *seconds : {oneItemSecondsBox, twoItemsSecondsBox}) {
        seconds->addItems(numberList(10));
        seconds->setEditText(QStringLiteral("1"));
        seconds->raise();
    }
    placeOverBlanks(oneItemSecondsBox, oneItemOption, "One item every");
    placeOverBlanks(twoItemsSecondsBox, twoItemsOption, "Two items every");

    practiceNumberGroup = frame("Frame4", tr("Practice No."), 6120, 1320, 1215, 1575);
    practiceNumberBox = makeCombo(practiceNumberGroup, "Combo2", 120, 360, 735, 315);
    // The box's design list, "1" to "3", although Novice is ticked: the list
    // follows the level only once the load has bound the menu references, which
    // chosenLevel reads (here they may still read a previous menu's choices).
    // The load restores the stored choices over this list (a level whose option
    // the restore ticks fills it) and ends by filling it from the level.
    setComboList(practiceNumberBox, numberList(3));

    categoryGroup = frame("Frame3", tr("Categories"), 480, 3120, 6855, 1575);
    lettersOption = option(categoryGroup, "OptLet", tr("Letters"), 240, 240, 975, 255);
    numbersOption = option(categoryGroup, "OptNum", tr("Numbers"), 240, 600, 1215, 255);
    alphanumericOption = option(categoryGroup, "OptAlph", tr("Alphanumeric Characters"), 240, 960,
                                1695, 375);
    usCitiesOption = option(categoryGroup, "OptCit", tr("U.S.Cities"), 2160, 240, 1335, 255);
    usStatesOption = option(categoryGroup, "OptState", tr("U.S.States"), 2160, 600, 1455, 255);
    worldCitiesOption = option(categoryGroup, "OptWorld", tr("World Cities"), 2160, 1080, 1455,
                               255);
    countriesOption = option(categoryGroup, "OptCount", tr("Countries"), 4320, 240, 1455, 255);
    telephoneOption = option(categoryGroup, "OptTel", tr("Telephone Numbers"), 4320, 600, 2175,
                             255);
    peopleOption = option(categoryGroup, "OptMan", tr("People"), 4320, 960, 1215, 375);
    lettersOption->setChecked(true);

    okButton = makeControl<QPushButton>(this, "Command1", 4320, 4920, 855, 375, tr("O&k"));
    quitButton = makeControl<QPushButton>(this, "Command2", 5280, 4920, 855, 375, tr("&Quit"));
    helpButton = makeControl<QPushButton>(this, "Command3", 6240, 4920, 735, 375, tr("&Help"));
    for (QPushButton *button : {okButton, quitButton, helpButton})
        button->setAutoDefault(false);

    const QList<QWidget *> focusOrder{nameBox,           ageBox,
                                      noviceOption,      intermediateOption,
                                      advancedOption,    allAtOnceOption,
                                      oneItemOption,     twoItemsOption,
                                      practiceNumberBox, lettersOption,
                                      numbersOption,     alphanumericOption,
                                      usCitiesOption,    usStatesOption,
                                      worldCitiesOption, countriesOption,
                                      telephoneOption,   peopleOption,
                                      okButton,          quitButton,
                                      helpButton,        oneItemSecondsBox,
                                      twoItemsSecondsBox};
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
    nameBox->setFocus();

    connect(okButton, &QPushButton::clicked, this, trapped(this, &MenuWindow::okClick));
    // Quit ends the program; it has no trap of its own.
    connect(quitButton, &QPushButton::clicked, this, &MenuWindow::quitClick);
    connect(helpButton, &QPushButton::clicked, this, trapped(this, &MenuWindow::helpClick));
    connect(practiceNumberBox, &QComboBox::editTextChanged, this,
            trapped(this, &MenuWindow::practiceNumberCheck));
    for (QComboBox *box : {oneItemSecondsBox, twoItemsSecondsBox}) {
        connect(box, &QComboBox::editTextChanged, this,
                [this, box] { runAsHandler(*this, [&] { secondsCheck(box); }); });
        connect(box, &QComboBox::activated, this, trapped(this, &MenuWindow::changeSecondsWords));
    }
    for (OptionButton *level : {noviceOption, intermediateOption, advancedOption})
        connect(level, &OptionButton::clickEvent, this,
                trapped(this, &MenuWindow::fillPracticeNumberList));
}

OptionButton *MenuWindow::levelOption(Level level) const
{
    return std::array{noviceOption, intermediateOption, advancedOption}.at(
        static_cast<std::size_t>(level));
}

OptionButton *MenuWindow::styleOption(Style style) const
{
    return std::array{allAtOnceOption, oneItemOption, twoItemsOption}.at(
        static_cast<std::size_t>(style));
}

OptionButton *MenuWindow::categoryOption(Category category) const
{
    return std::array{lettersOption,   numbersOption,   alphanumericOption,
                      usCitiesOption,  usStatesOption,  worldCitiesOption,
                      countriesOption, telephoneOption, peopleOption}
        .at(static_cast<std::size_t>(category));
}

void MenuWindow::bindMenu()
{
    endSilentlyOnError([this] {
        MenuReferences &refs = menuRefs();
        const auto bindBox = [&refs](MenuRef ref, QComboBox *box) {
            refs.bindText(ref, readerOf(box, &QComboBox::currentText));
        };
        const auto bindOption = [&refs](MenuRef ref, OptionButton *option) {
            refs.bindOption(ref, readerOf(option, &OptionButton::value));
        };
        refs.bindText(MenuName, readerOf(nameBox, &QLineEdit::text));
        bindBox(MenuAge, ageBox);
        for (Level level : kLevels)
            bindOption(levelRef(level), levelOption(level));
        for (Style style : kStyles)
            bindOption(styleRef(style), styleOption(style));
        for (Category category : kCategories)
            bindOption(categoryRef(category), categoryOption(category));
        bindBox(MenuPracticeNo, practiceNumberBox);
        // Reaching the timed window's timer loads that window, hidden, when it
        // is not loaded; the timer itself is not kept.
        timedTimer();
        bindBox(MenuOneSeconds, oneItemSecondsBox);
        bindBox(MenuTwoSeconds, twoItemsSecondsBox);
        bindBox(MenuPracticeNo2, practiceNumberBox);
    });
}

void MenuWindow::loadEvent()
{
    endSilentlyOnError([this] {
        centerForm(*this);
        // The references are bound under a trap of their own: the choices are
        // restored even when the timed window cannot be loaded.
        bindMenu();
        restoreChoices(*this);
        fillPracticeNumberList();
        changeSecondsWords();
    });
}

void MenuWindow::unloadEvent()
{
    // The windows that follow the menu go on reading its choices as they are now.
    menuRefs().keepValues();
    // The practice runs with the choices on screen, whether or not they could be
    // saved (the user is told when they could not).
    endSilentlyOnError([this] { saveChoices(*this); });
    timeControl();
}

void MenuWindow::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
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

void MenuWindow::okClick()
{
    if (nameBox->text().isEmpty()) {
        showMessage(tr("Please type in your name."), tr("No Name Found."));
        return;
    }
    const QString age = ageBox->currentText();
    if (age.isEmpty() || convert::leadingNumber(age) > 100) {
        showMessage(tr("Please type in your age."), tr("Invalid Age."));
        return;
    }
    // A practice number that the chosen level does not have would open an
    // empty practice, or an earlier one: it is refused like an empty one.
    const QString number = practiceNumberBox->currentText();
    const auto refuseNumber = [] { showMessage(u' ' + kPracticeNumberText, kPracticeNumberTitle); };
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
    selectAndOpenTest();
}

void MenuWindow::quitClick()
{
    Forms::unloadAll();
}

void MenuWindow::helpClick()
{
    helpDialog.showHelpFile();
}

void MenuWindow::selectAndOpenTest()
{
    // The test selector of the chosen level and category sets the practice.
    runSelector(selectorFor(chosenLevel(), chosenCategory()));
    const bool timed = isChosen(MenuOneItem) || isChosen(MenuTwoItems);
    setItemCount();
    form<MenuWindow>.unload();
    if (timed)
        form<TimedWindow>.show();
    else
        form<ListWindow>.show();
}

void MenuWindow::practiceNumberCheck()
{
    const QString text = practiceNumberBox->currentText();
    const QString last = QString::number(practiceCount(chosenLevel()));
    // Compared as text, by character codes, not as a number: "10" passes against
    // "5", and "4a" passes at Novice but warns at the other levels. This is how
    // the check is meant to work, and it is kept so that the same texts warn as
    // always: it only warns while typing and leaves the text alone, and Ok reads
    // the number as a number and refuses any practice the level does not have.
    if (text.isEmpty() || text == u"0" || text > last)
        showMessage(kPracticeNumberText, kPracticeNumberTitle);
}

void MenuWindow::secondsCheck(QComboBox *box)
{
    // Every text the box keeps names whole seconds from 1 to 10; any other is
    // replaced by the stored seconds, or 1 when those are no better.
    if (!secondsOf(box->currentText())) {
        const QString stored = readStoredChoice(*box);
        box->setEditText(secondsOf(stored) ? stored : QStringLiteral("1"));
    }
    changeSecondsWords();
}

void MenuWindow::changeSecondsWords()
{
    oneItemOption->setText(timedCaption("One item every", oneItemSecondsBox->currentText()));
    twoItemsOption->setText(timedCaption("Two items every", twoItemsSecondsBox->currentText()));
}

void MenuWindow::timeControl()
{
    endSilentlyOnError([] {
        const struct
        {
            MenuRef style;
            MenuRef seconds;
        } timedStyles[] = {{MenuOneItem, MenuOneSeconds}, {MenuTwoItems, MenuTwoSeconds}};
        for (const auto &timed : timedStyles) {
            if (!isChosen(timed.style))
                continue;
            if (const std::optional<int> seconds = secondsOf(menuText(timed.seconds)))
                timedTimer().setInterval(*seconds * 1000);
        }
    });
}

void MenuWindow::fillPracticeNumberList()
{
    setComboList(practiceNumberBox, numberList(practiceCount(chosenLevel())));
}

} // namespace quenzo
