#include "windows/recall/frmmemtest.h"

#include "windows/presentation/frmmemexercise.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "rules/autoadvance.h"
#include "rules/casechange.h"
#include "windows/review/frmcheckanswer.h"
#include "windows/menu/frmmenu.h"
#include "platform/placement.h"
#include "model/practice.h"
#include "windows/presentation/frmtimed.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <limits>

namespace quenzo {

namespace {

const QColor kPeach(255, 224, 192);
const QColor kMint(192, 255, 192);
const QColor kBlue(0, 0, 255);

constexpr int kRowTop = 960;
constexpr int kRowStep = 480;

// The boxes that each level shows beyond the first ten.
constexpr int kFirstOfMiddle = 11; // shown at Intermediate and Advanced
constexpr int kFirstOfLast = 16;   // shown at Advanced
constexpr int kBoxCount = 20;

// An answer box: one line of any length. A key pressed with Alt is an access
// key, never typing: when no button takes it, the line edit would insert its
// letter (Alt+L while Clear is disabled, Alt+X), so the box lets it go instead.
// Ctrl+Alt is AltGr on some systems and types as usual.
class AnswerBox : public QLineEdit
{
public:
    explicit AnswerBox(QWidget *parent)
        : QLineEdit(parent)
    {
        setMaxLength(std::numeric_limits<int>::max());
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const Qt::KeyboardModifiers held = event->modifiers();
        const QString text = event->text();
        if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !text.isEmpty()
            && text.front().isPrint()) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

const recall::ChoiceReader &menuChoices()
{
    static const recall::ChoiceReader reader = [](MenuRef ref) { return isChosen(ref); };
    return reader;
}

} // namespace

frmmemtest::frmmemtest()
{
    setObjectName(QStringLiteral("frmmemtest"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kPeach);
    twips::sizeClientArea(this, 8130, 6390);

    Shape1 = makeControl<Shape>(this, "Shape1", 240, 240, 7695, 5895);
    Shape1->setFillColor(kMint);

    Label1 = makeControl<Label>(this, "Label1", 360, 360, 6855, 495,
                                tr("Please type in the information that was displayed in the "
                                   "text boxes below."));
    Label1->setFont(designFont(9.75, true));
    setBackColor(Label1, kMint);
    setForeColor(Label1, Qt::black);

    for (int k = 1; k <= kBoxCount; ++k) {
        const bool right = k >= kFirstOfMiddle;
        const int row = right ? k - kFirstOfMiddle : k - 1;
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
        auto *box = makeControl<AnswerBox>(this, textName.constData(), right ? 4800 : 1440, top,
                                           right ? 2175 : 2055, 285);
        if (right) {
            label->hide();
            box->hide();
        }
        m_lbl.at(k - 1) = label;
        m_text.at(k - 1) = box;
        connect(box, &QLineEdit::textChanged, this, [this, k] { textChange(k); });
    }

    Label23 = makeControl<Label>(this, "Label23", 480, 5760, 1095, 255, tr("Time(mm:ss):"));
    Label23->setFont(designFont(8.25, true));
    Label22 = makeControl<Label>(this, "Label22", 1680, 5760, 615, 255,
                                 QStringLiteral("Label22"));
    setForeColor(Label22, kBlue);

    Command4 = makeControl<QPushButton>(this, "Command4", 3600, 5880, 975, 375, tr("&Go Back"));
    Command1 = makeControl<QPushButton>(this, "Command1", 4800, 5880, 1095, 375,
                                        tr("&Check Test"));
    Command2 = makeControl<QPushButton>(this, "Command2", 6000, 5880, 615, 375, tr("C&lear"));
    Command3 = makeControl<QPushButton>(this, "Command3", 6720, 5880, 615, 375, tr("&Quit"));
    Command2->setEnabled(false);
    for (QPushButton *button : {Command1, Command2, Command3, Command4})
        button->setAutoDefault(false);

    // The clock's timer: once a second from the load on.
    Timer1 = new Timer(this, 1000, true);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    QList<QWidget *> focusOrder(m_text.begin(), m_text.end());
    focusOrder << Command1 << Command2 << Command3 << Command4;
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
    Text(1)->setFocus();

    connect(Command1, &QPushButton::clicked, this, trapped(this, &frmmemtest::checkTestClick));
    connect(Command2, &QPushButton::clicked, this, trapped(this, &frmmemtest::clearClick));
    connect(Command3, &QPushButton::clicked, this, trapped(this, &frmmemtest::quitClick));
    connect(Command4, &QPushButton::clicked, this, trapped(this, &frmmemtest::goBackClick));
    connect(Timer1, &Timer::timeout, this, trapped(this, &frmmemtest::timer1Tick));
}

void frmmemtest::Checktest4()
{
    endSilentlyOnError([this] {
        runCheck(recall::Check::Test4);
        CheckAdvWorld();
    });
}

void frmmemtest::Checktest3()
{
    endSilentlyOnError([this] {
        runCheck(recall::Check::Test3);
        CheckIntWorld();
    });
}

void frmmemtest::checkTestClick()
{
    endSilentlyOnError([this] {
        // The clock stops first; the review window reads the boxes of this
        // window while it loads, so this window goes only after it.
        Timer1->setEnabled(false);
        form<frmcheckanswer>.show();
        form<frmmemtest>.unload();
    });
}

void frmmemtest::clearClick()
{
    endSilentlyOnError([this] {
        // Each box emptied runs its change handling (box 1 enables Clear on
        // the way); Clear is disabled last.
        const auto empty = [this](int first, int last) {
            for (int k = first; k <= last; ++k)
                Text(k)->setText(QString());
        };
        empty(1, kFirstOfMiddle - 1);
        if (isChosen(MenuIntermediate) || isChosen(MenuAdvanced))
            empty(kFirstOfMiddle, kFirstOfLast - 1);
        if (isChosen(MenuAdvanced))
            empty(kFirstOfLast, kBoxCount);
        Text(1)->setFocus();
        Command2->setEnabled(false);
    });
}

void frmmemtest::quitClick()
{
    form<frmmemtest>.unload();
    form<frmMenu>.show();
    ClearTestFlags();
}

void frmmemtest::goBackClick()
{
    endSilentlyOnError([] {
        if (isChosen(MenuOneItem) || isChosen(MenuTwoItems)) {
            // The timed window is loaded afresh here (its Ok unloaded it); it
            // starts from its first item at the interval of the chosen seconds.
            frmMenu::TimeControl();
            form<frmtimed>.show();
        } else {
            form<FrmMemExercise>.show();
        }
        form<frmmemtest>.unload();
    });
}

void frmmemtest::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
    endSilentlyOnError([&] {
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
    });
}

void frmmemtest::loadEvent()
{
    CenterForm(*this);
    PracticeState &state = practice();
    state.MinTens = 0;
    state.MinUnits = 0;
    state.SecTens = 0;
    state.SecUnits = 0;
    ShowBoxes();
    UpdateTime();
}

void frmmemtest::showEvent(QShowEvent *event)
{
    // The window has no caption, but the system's title bar would show the
    // program's name for an empty title: it gets a blank title instead, set on
    // the native window before it appears. The window's own caption stays empty.
    if (QWindow *native = windowHandle())
        native->setTitle(QStringLiteral(" "));
    Form::showEvent(event);
}

void frmmemtest::ShowBoxes()
{
    endSilentlyOnError([this] {
        const auto showRange = [this](int first, int last) {
            for (int k = first; k <= last; ++k) {
                lbl(k)->show();
                Text(k)->show();
            }
        };
        if (isChosen(MenuIntermediate) || isChosen(MenuAdvanced))
            showRange(kFirstOfMiddle, kFirstOfLast - 1);
        if (isChosen(MenuAdvanced))
            showRange(kFirstOfLast, kBoxCount);
    });
}

void frmmemtest::CheckEntry()
{
    endSilentlyOnError([this] {
        EntryLength = 0;
        const std::optional<recall::Check> check = recall::entryCheck(menuChoices());
        if (!check)
            return;
        switch (*check) {
        case recall::Check::Novice:
            CheckNovice();
            break;
        case recall::Check::NovWorld:
            CheckNovWorld();
            break;
        case recall::Check::Test3:
            Checktest3();
            break;
        case recall::Check::Test4:
            Checktest4();
            break;
        default:
            break;
        }
    });
}

void frmmemtest::CheckAdvWorld()
{
    // No trap of its own: an error ends the Advanced check that runs it.
    runCheck(recall::Check::AdvWorld);
}

void frmmemtest::CheckIntWorld()
{
    endSilentlyOnError([this] {
        runCheck(recall::Check::IntWorld);
    });
}

void frmmemtest::CheckNovWorld()
{
    endSilentlyOnError([this] {
        runCheck(recall::Check::NovWorld);
    });
}

void frmmemtest::CheckNovice()
{
    endSilentlyOnError([this] {
        runCheck(recall::Check::Novice);
    });
}

void frmmemtest::runCheck(recall::Check check)
{
    if (CurrentBox == nullptr)
        throw RuntimeError("no box has changed");
    const QString text = CurrentBox->text();
    recall::runCheck(check, menuChoices(), {practice().TestID, BoxNumber, text}, EntryLength,
                     [this] { NextBox(); });
}

void frmmemtest::NextBox()
{
    endSilentlyOnError([this] {
        if (BoxNumber < 1 || BoxNumber >= kBoxCount)
            return;
        QLineEdit *next = Text(BoxNumber + 1);
        // A box that is not on the screen cannot take the focus.
        if (!next->isVisible())
            throw RuntimeError("the box cannot take the focus");
        next->setFocus();
    });
}

void frmmemtest::ChangeCase()
{
    endSilentlyOnError([this] {
        const recall::CaseRule rule = recall::caseRuleFor(menuChoices());
        if (rule == recall::CaseRule::None)
            return;
        ConvertedText = recall::convertCase(CurrentBox->text(), rule);
        // The caret goes to the end before the write. Writing a changed text
        // runs this box's change handling again, inside the write; writing the
        // text the box already holds raises nothing.
        CurrentBox->setCursorPosition(static_cast<int>(ConvertedText.size()));
        if (CurrentBox->text() != ConvertedText)
            CurrentBox->setText(ConvertedText);
    });
}

void frmmemtest::UpdateTime()
{
    endSilentlyOnError([this] {
        PracticeState &s = practice();
        if (s.MinUnits < 9 && s.SecTens == 5 && s.SecUnits == 9) {
            ++s.MinUnits;
            s.SecTens = 0;
            s.SecUnits = 0;
        } else if (s.SecTens < 5 && s.SecUnits == 9) {
            ++s.SecTens;
            s.SecUnits = 0;
        } else if (s.MinUnits == 9 && s.SecTens == 5 && s.SecUnits == 9) {
            ++s.MinTens;
            s.MinUnits = 0;
            s.SecTens = 0;
            s.SecUnits = 0;
        } else if (s.MinTens == 6 && s.MinUnits == 0 && s.SecTens == 0 && s.SecUnits == 0) {
            return; // the clock holds at 60:00
        } else {
            ++s.SecUnits;
        }
        Label22->setText(QString::number(s.MinTens) + QString::number(s.MinUnits) + u':'
                         + QString::number(s.SecTens) + QString::number(s.SecUnits));
    });
}

void frmmemtest::textChange(int n)
{
    endSilentlyOnError([this, n] {
        CurrentBox = Text(n);
        BoxNumber = static_cast<std::int16_t>(n);
        ChangeCase();
        CheckEntry();
        if (n == 1)
            Command2->setEnabled(true);
    });
}

void frmmemtest::timer1Tick()
{
    UpdateTime();
}

} // namespace quenzo
