#include "windows/presentation/frmtimed.h"

#include "model/catalogue.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "windows/recall/frmmemtest.h"
#include "windows/menu/frmmenu.h"
#include "platform/placement.h"
#include "model/practice.h"
#include "model/testselection.h"

#include <QPushButton>

#include <array>
#include <initializer_list>
#include <utility>

namespace quenzo {

namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

const QString kInstruction = QStringLiteral(
    "Please try to memorize the items in the box in the exact order that they are "
    "displayed.When you are confident that you can remember them  all ,click the Ok button .");

// A set of categories, one bit each.
using Categories = unsigned;

constexpr Categories categories(std::initializer_list<Category> list)
{
    Categories set = 0;
    for (Category category : list)
        set |= 1u << static_cast<unsigned>(category);
    return set;
}

constexpr bool holds(Categories set, Category category)
{
    return (set & (1u << static_cast<unsigned>(category))) != 0;
}

// What a display procedure holds: every practice of these categories at this
// level, each in its one-item and its two-item style.
struct Holding
{
    Level level;
    Categories categories;
};

using enum Category;

// By display procedure, in the order of frmtimed::Display.
constexpr std::array<Holding, 9> kHoldings{{
    {Level::Novice, categories({Letters, Numbers, Alphanumeric})},
    {Level::Novice, categories({USCities, USStates})},
    {Level::Novice, categories({WorldCities, Countries, Telephone, People})},
    {Level::Intermediate, categories({Letters, Numbers, Alphanumeric})},
    {Level::Intermediate, categories({USCities, USStates, WorldCities})},
    {Level::Intermediate, categories({Countries, Telephone, People})},
    {Level::Advanced, categories({Letters, Numbers, Alphanumeric, USCities})},
    {Level::Advanced, categories({USStates, WorldCities})},
    {Level::Advanced, categories({Countries, Telephone, People})},
}};

// How many items each tick shows in the two timed styles.
constexpr std::array<std::pair<Style, int>, 2> kTimedStyles{{{Style::One, 1}, {Style::Two, 2}}};

// Whether the menu's level is this holding's level and its category one of the
// holding's categories.
bool isChosenHolding(const Holding &holding)
{
    if (!isChosen(levelRef(holding.level)))
        return false;
    for (Category category : kCategories) {
        if (holds(holding.categories, category) && isChosen(categoryRef(category)))
            return true;
    }
    return false;
}

} // namespace

frmtimed::frmtimed()
{
    setObjectName(QStringLiteral("frmtimed"));
    setWindowTitle(tr("Memory Test"));
    // A resizable tool window: close box, no minimise or maximise box, not in
    // the taskbar. The controls keep their places when it is resized.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kDarkGreen);
    twips::sizeClientArea(this, 7185, 3660);

    Label3 = makeControl<Label>(this, "Label3", 840, 120, 6015, 615, kInstruction);
    setBackColor(Label3, kDarkGreen);
    setForeColor(Label3, kWhite);

    // The white box in which the items appear; the item labels lie over it.
    Shape1 = makeControl<Shape>(this, "Shape1", 840, 840, 5295, 2415);
    Shape1->setFillColor(kWhite);
    Shape1->setBorderColor(kBlack);

    const QFont itemFont = designFont(13.5, true);
    Label1 = makeControl<Label>(this, "Label1", 2280, 1080, 2775, 735, QString());
    setBackColor(Label1, kWhite);
    setForeColor(Label1, kBlack);
    Label1->setFont(itemFont);
    Label2 = makeControl<Label>(this, "Label2", 2280, 1800, 2895, 735, QString());
    setBackColor(Label2, kWhite);
    Label2->setFont(itemFont);

    cmdOk = makeControl<QPushButton>(this, "cmdOk", 3120, 3000, 855, 375, tr("&Ok"));
    cmdReset = makeControl<QPushButton>(this, "cmdReset", 4080, 3000, 855, 375, tr("&Reset"));
    cmdCancel = makeControl<QPushButton>(this, "cmdCancel", 5040, 3000, 855, 375, tr("&Cancel"));
    for (QPushButton *button : {cmdOk, cmdReset, cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, cmdReset);
    cmdOk->setFocus();

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(cmdOk, &QPushButton::clicked, this, &frmtimed::okClick);
    connect(cmdReset, &QPushButton::clicked, this, &frmtimed::resetClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmtimed::cancelClick);
    connect(Timer1, &Timer::timeout, this, &frmtimed::timerTick);
}

void frmtimed::loadEvent()
{
    // An error here reaches the statement that loaded the window.
    CenterForm(*this);
    SetItemCount();
}


void frmtimed::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isShiftAlone(modifiers))
        return;
    switch (key) {
    case Qt::Key_O:
        okClick();
        break;
    case Qt::Key_R:
        resetClick();
        break;
    case Qt::Key_C:
        cancelClick();
        break;
    default:
        break;
    }
}

void frmtimed::okClick()
{
    endSilentlyOnError([] {
        form<frmtimed>.unload();
        form<frmmemtest>.show();
    });
}

void frmtimed::resetClick()
{
    endSilentlyOnError([] {
        form<frmtimed>.unload();
        // The menu is closed: its last choices give the interval, which goes to
        // the timer of the timed window loaded afresh here (TimedTimer).
        frmMenu::TimeControl();
        form<frmtimed>.show();
    });
}

void frmtimed::cancelClick()
{
    endSilentlyOnError([] {
        form<frmtimed>.unload();
        form<frmMenu>.show();
        ClearTestFlags();
    });
}

void frmtimed::timerTick()
{
    DisplayNext();
}

void frmtimed::DisplayNext()
{
    endSilentlyOnError([this] {
        // The display procedures by frmtimed::Display, tried in that order; a
        // choice that none holds goes to the first.
        static constexpr std::array<void (frmtimed::*)(), kHoldings.size()> kProcedures{
            &frmtimed::TimedNovice1,       &frmtimed::TimedNovice2,
            &frmtimed::TimedNovice3,       &frmtimed::DisplayTest4,
            &frmtimed::TimedIntermediate2, &frmtimed::TimedIntermediate3,
            &frmtimed::TimedAdvanced1,     &frmtimed::TimedAdvanced2,
            &frmtimed::TimedAdvanced3};
        std::size_t chosen = 0;
        for (std::size_t d = 0; d < kHoldings.size(); ++d) {
            if (isChosenHolding(kHoldings[d])) {
                chosen = d;
                break;
            }
        }
        (this->*kProcedures[chosen])();
    });
}

void frmtimed::TimedNovice1() { displayStep(Display::Novice1); }
void frmtimed::TimedNovice2() { displayStep(Display::Novice2); }
void frmtimed::TimedNovice3() { displayStep(Display::Novice3); }
void frmtimed::DisplayTest4() { displayStep(Display::Test4); }
void frmtimed::TimedIntermediate2() { displayStep(Display::Intermediate2); }
void frmtimed::TimedIntermediate3() { displayStep(Display::Intermediate3); }
void frmtimed::TimedAdvanced1() { displayStep(Display::Advanced1); }
void frmtimed::TimedAdvanced2() { displayStep(Display::Advanced2); }
void frmtimed::TimedAdvanced3() { displayStep(Display::Advanced3); }

void frmtimed::displayStep(Display display)
{
    endSilentlyOnError([&] {
        const Holding &holding = kHoldings[static_cast<std::size_t>(display)];
        PracticeState &state = practice();
        for (Category category : kCategories) {
            if (!holds(holding.categories, category))
                continue;
            for (int n = 1; n <= practiceCount(holding.level); ++n) {
                if (state.TestID != testIdentifier(holding.level, category, n))
                    continue;
                // The practice of TestID: its list steps in the style whose flag
                // the menu set. Should both flags be set, the one-item style goes.
                for (const auto &[style, itemsPerTick] : kTimedStyles) {
                    if (state.isSet(styleFlag(holding.level, category, style))) {
                        if (const auto items = catalogue::lookup(state.TestID))
                            stepThrough(*items, itemsPerTick);
                        return;
                    }
                }
                return;
            }
        }
    });
}

// One step through a list shown one or two items per tick. Label1 shows items
// 1, 1 + step, 1 + 2 step, ...; with two per tick, Label2 shows the item after
// each of them (empty after the last item of an odd list). The caption of
// Label1 says where the list stands: empty before the first step, else the item
// it shows or showed last. After the last step both labels are hidden; later
// ticks find the same caption and hide them again.
void frmtimed::stepThrough(std::span<const std::string_view> items, int itemsPerTick)
{
    const QString caption = Label1->text();
    const int count = static_cast<int>(items.size());
    int next = 0; // the item for Label1 at this step, 1-based; 0: no step
    if (caption.isEmpty()) {
        next = 1;
    } else {
        for (int k = 1; k <= count; k += itemsPerTick) {
            if (catalogue::equalsItem(caption, items[static_cast<std::size_t>(k - 1)])) {
                next = k + itemsPerTick;
                break;
            }
        }
    }
    if (next == 0)
        return;
    if (next > count) {
        Label1->hide();
        if (itemsPerTick == 2)
            Label2->hide();
        return;
    }
    Label1->setText(catalogue::itemText(items, next));
    if (itemsPerTick == 2)
        Label2->setText(next + 1 <= count ? catalogue::itemText(items, next + 1) : QString());
}

Timer &TimedTimer()
{
    return *form<frmtimed>->Timer1;
}

} // namespace quenzo
