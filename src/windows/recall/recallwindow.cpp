#include "windows/recall/recallwindow.h"

#include "model/practice.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "rules/autoadvance.h"
#include "rules/casechange.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/review/resultswindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace quenzo {

namespace {

const QColor kPeach(255, 224, 192);
const QColor kMint(192, 255, 192);
const QColor kBlue(0, 0, 255);

constexpr int kRowTop = 960;
constexpr int kRowStep = 480;

// The first box of the right-hand column; the boxes from there on show as far
// as the chosen level's item count.
constexpr int kFirstOfRightColumn = 11;
constexpr int kBoxCount = 20;

const ChoiceReader &menuChoices()
{
    static const ChoiceReader reader = [](MenuRef ref) { return isChosen(ref); };
    return reader;
}

} // namespace

RecallWindow::RecallWindow()
{
    setObjectName(QStringLiteral("frmmemtest"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kPeach);
    twips::sizeClientArea(this, 8130, 6390);

    backgroundShape = makeControl<Shape>(this, "Shape1", 240, 240, 7695, 5895);
    backgroundShape->setFillColor(kMint);

    instructionLabel =
        makeControl<Label>(this, "Label1", 360, 360, 6855, 495,
                           tr("Please type in the information that was displayed in the "
                              "text boxes below."));
    instructionLabel->setFont(designFont(9.75, true));
    setBackColor(instructionLabel, kMint);
    setForeColor(instructionLabel, Qt::black);

    for (int k = 1; k <= kBoxCount; ++k) {
        const bool right = k >= kFirstOfRightColumn;
        const int row = right ? k - kFirstOfRightColumn : k - 1;
        const int top = kRowTop + kRowStep * row;
        const bool tall = k == 2 || k == 4 || k == 5 || k == 6;
        const bool wide = k == 12 || k == 13 || k == 17 || k == 18;
        const QByteArray lblName = "lbl" + QByteArray::number(k);
        const QByteArray textName = "Text" + QByteArray::number(k);

        Label *label = makeControl<Label>(this, lblName.constData(), right ? 4440 : 1080, top,
                                          wide ? 375 : 255, tall ? 375 : 255,
                                          QStringLiteral("%1.").arg(k));
        setBackColor(label, kMint);
        label->setFont(designFont(8.25, false));
        // An answer box: one line of any length, into which Alt and Meta keys
        // type nothing.
        auto *box = makeControl<QLineEdit>(this, textName.constData(), right ? 4800 : 1440, top,
                                           right ? 2175 : 2055, 285);
        allowAnyLength(box);
        typeNothingWithAltOrMeta(box);
        if (right) {
            label->hide();
            box->hide();
        }
        m_lbl.at(k - 1) = label;
        m_text.at(k - 1) = box;
        connect(box, &QLineEdit::textChanged, this,
                [this, k] { runAsHandler(*this, [this, k] { answerChange(k); }); });
    }

    clockCaption = makeControl<Label>(this, "Label23", 480, 5760, 1095, 255, tr("Time(mm:ss):"));
    clockCaption->setFont(designFont(8.25, true));
    clockLabel = makeControl<Label>(this, "Label22", 1680, 5760, 615, 255,
                                    QStringLiteral("Label22"));
    setForeColor(clockLabel, kBlue);

    goBackButton = makeControl<QPushButton>(this, "Command4", 3600, 5880, 975, 375, tr("&Go Back"));
    checkTestButton = makeControl<QPushButton>(this, "Command1", 4800, 5880, 1095, 375,
                                               tr("&Check Test"));
    clearButton = makeControl<QPushButton>(this, "Command2", 6000, 5880, 615, 375, tr("C&lear"));
    quitButton = makeControl<QPushButton>(this, "Command3", 6720, 5880, 615, 375, tr("&Quit"));
    clearButton->setEnabled(false);
    for (QPushButton *button : {checkTestButton, clearButton, quitButton, goBackButton})
        button->setAutoDefault(false);

    // The clock's timer: once a second from the load on.
    clockTimer = new Timer(this, 1000, true);
    clockTimer->setObjectName(QStringLiteral("Timer1"));

    QList<QWidget *> focusOrder(m_text.begin(), m_text.end());
    focusOrder << checkTestButton << clearButton << quitButton << goBackButton;
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
    answerBox(1)->setFocus();

    connect(checkTestButton, &QPushButton::clicked, this,
            trapped(this, &RecallWindow::checkTestClick));
    connect(clearButton, &QPushButton::clicked, this, trapped(this, &RecallWindow::clearClick));
    connect(quitButton, &QPushButton::clicked, this, trapped(this, &RecallWindow::quitClick));
    connect(goBackButton, &QPushButton::clicked, this, trapped(this, &RecallWindow::goBackClick));
    connect(clockTimer, &Timer::timeout, this, trapped(this, &RecallWindow::clockTick));
}

QStringList RecallWindow::answers() const
{
    QStringList texts;
    for (const QLineEdit *box : m_text)
        texts.append(box->text());
    return texts;
}

void RecallWindow::checkTestClick()
{
    // The clock stops first; the review window is made with the answers the
    // boxes hold and loads, and this window goes after it.
    clockTimer->setEnabled(false);
    form<ResultsWindow>.show(answers());
    form<RecallWindow>.unload();
}

void RecallWindow::clearClick()
{
    // Each box emptied runs its change handling (box 1 enables Clear on the
    // way); Clear is disabled last.
    const auto empty = [this](int first, int last) {
        for (int k = first; k <= last; ++k)
            answerBox(k)->setText(QString());
    };
    empty(1, kFirstOfRightColumn - 1);
    empty(kFirstOfRightColumn, itemCountOf(chosenLevel()));
    answerBox(1)->setFocus();
    clearButton->setEnabled(false);
}

void RecallWindow::quitClick()
{
    form<RecallWindow>.unload();
    form<MenuWindow>.show();
    clearTestFlags();
}

void RecallWindow::goBackClick()
{
    if (isChosen(MenuOneItem) || isChosen(MenuTwoItems)) {
        // The timed window is loaded afresh here (its Ok unloaded it); it
        // starts from its first item at the interval of the chosen seconds.
        MenuWindow::timeControl();
        form<TimedWindow>.show();
    } else {
        form<ListWindow>.show();
    }
    form<RecallWindow>.unload();
}

void RecallWindow::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isShiftAlone(modifiers))
        return;
    switch (key) {
    case Qt::Key_C:
        checkTestClick();
        break;
    case Qt::Key_L:
        clearClick();
        break;
    case Qt::Key_Q:
        quitClick();
        break;
    case Qt::Key_G:
        goBackClick();
        break;
    default:
        break;
    }
}

void RecallWindow::loadEvent()
{
    centerForm(*this);
    practice().clock = RecallClock{};
    // Boxes that cannot be shown do not keep the clock from starting; the clock
    // counts its first second at once, from 00:01.
    endSilentlyOnError([this] { showBoxes(); });
    endSilentlyOnError([this] { clockTick(); });
}

void RecallWindow::showEvent(QShowEvent *event)
{
    // The window has no caption, but the system's title bar would show the
    // program's name for an empty title: it gets a blank title instead, set on
    // the native window before it appears. The window's own caption stays empty.
    if (QWindow *native = windowHandle())
        native->setTitle(QStringLiteral(" "));
    Form::showEvent(event);
}

void RecallWindow::showBoxes()
{
    const auto showRange = [this](int first, int last) {
        for (int k = first; k <= last; ++k) {
            answerNumberLabel(k)->show();
            answerBox(k)->show();
        }
    };
    showRange(kFirstOfRightColumn, itemCountOf(chosenLevel()));
}

void RecallWindow::checkEntry()
{
    Q_ASSERT(m_currentBox != nullptr);
    m_entryLength = 0;
    const QString text = m_currentBox->text();
    // A focus move that fails ends only that move; the checks go on.
    autoadvance::runEntryChecks(menuChoices(), {practice().TestID, m_boxNumber, text},
                                m_entryLength,
                                [this] { endSilentlyOnError([this] { nextBox(); }); });
}

void RecallWindow::nextBox()
{
    if (m_boxNumber < 1 || m_boxNumber >= kBoxCount)
        return;
    QLineEdit *next = answerBox(m_boxNumber + 1);
    // A box that is not on the screen cannot take the focus.
    if (!next->isVisible())
        throw RuntimeError("the box cannot take the focus");
    next->setFocus();
}

void RecallWindow::changeCase()
{
    const casechange::CaseRule rule = casechange::caseRuleFor(menuChoices());
    if (rule == casechange::CaseRule::None)
        return;
    const QString converted = casechange::convertCase(m_currentBox->text(), rule);
    // The caret goes to the end before the write. Writing a changed text runs
    // this box's change handling again, inside the write; writing the text the
    // box already holds raises nothing.
    m_currentBox->setCursorPosition(static_cast<int>(converted.size()));
    if (m_currentBox->text() != converted)
        m_currentBox->setText(converted);
}

void RecallWindow::answerChange(int n)
{
    m_currentBox = answerBox(n);
    m_boxNumber = static_cast<std::int16_t>(n);
    // A conversion or a check that fails ends only itself: the change handling
    // goes on.
    endSilentlyOnError([this] { changeCase(); });
    endSilentlyOnError([this] { checkEntry(); });
    if (n == 1)
        clearButton->setEnabled(true);
}

void RecallWindow::clockTick()
{
    RecallClock &clock = practice().clock;
    if (clock.tick())
        clockLabel->setText(clock.text());
}

} // namespace quenzo
