#include "windows/presentation/timedwindow.h"

#include "model/catalogue.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/runtimeerror.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "windows/menu/menuwindow.h"
#include "windows/recall/recallwindow.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace quenzo {

namespace {

const QColor kDarkGreen(0, 128, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

const QString kInstruction = QStringLiteral(
    "Please try to memorize the items in the box in the exact order that they are "
    "displayed.When you are confident that you can remember them  all ,click the Ok button .");

using enum Category;

// The groups of categories that only this window's display procedures use.
constexpr std::array<Category, 2> kUSCategories{USCities, USStates};
constexpr std::array<Category, 3> kUSAndWorldCities{USCities, USStates, WorldCities};
constexpr std::array<Category, 3> kCountriesToPeople{Countries, Telephone, People};
constexpr std::array<Category, 4> kCharactersAndUSCities{Letters, Numbers, Alphanumeric, USCities};
constexpr std::array<Category, 2> kUSStatesAndWorldCities{USStates, WorldCities};

// The practices that each display procedure holds, each in its one-item and its
// two-item style; in the order in which a tick tries them.
constexpr std::array<PracticeGroup, 9> kDisplays{{
    {Level::Novice, kCharacterCategories},
    {Level::Novice, kUSCategories},
    {Level::Novice, kWorldCategories},
    {Level::Intermediate, kCharacterCategories},
    {Level::Intermediate, kUSAndWorldCities},
    {Level::Intermediate, kCountriesToPeople},
    {Level::Advanced, kCharactersAndUSCities},
    {Level::Advanced, kUSStatesAndWorldCities},
    {Level::Advanced, kCountriesToPeople},
}};

// How many items each tick shows in the two timed styles.
constexpr std::array<std::pair<Style, int>, 2> kTimedStyles{{{Style::One, 1}, {Style::Two, 2}}};

} // namespace

TimedWindow::TimedWindow()
{
    setObjectName(QStringLiteral("frmtimed"));
    setWindowTitle(tr("Memory Test"));
    // A resizable tool window: close box, no minimise or maximise box, not in
    // the taskbar. The controls keep their places when it is resized.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kDarkGreen);
    twips::sizeClientArea(this, 7185, 3660);

    instructionLabel = makeControl<Label>(this, "Label3", 840, 120, 6015, 615, kInstruction);
    setBackColor(instructionLabel, kDarkGreen);
    setForeColor(instructionLabel, kWhite);

    // The white box in which the items appear; the item labels lie over it.
    itemBoxShape = makeControl<Shape>(this, "Shape1", 840, 840, 5295, 2415);
    itemBoxShape->setFillColor(kWhite);
    itemBoxShape->setBorderColor(kBlack);

    const QFont itemFont = designFont(13.5, true);
    firstItemLabel = makeControl<Label>(this, "Label1", 2280, 1080, 2775, 735, QString());
    setBackColor(firstItemLabel, kWhite);
    setForeColor(firstItemLabel, kBlack);
    firstItemLabel->setFont(itemFont);
    secondItemLabel = makeControl<Label>(this, "Label2", 2280, 1800, 2895, 735, QString());
    setBackColor(secondItemLabel, kWhite);
    secondItemLabel->setFont(itemFont);

    okButton = makeControl<QPushButton>(this, "cmdOk", 3120, 3000, 855, 375, tr("&Ok"));
    resetButton = makeControl<QPushButton>(this, "cmdReset", 4080, 3000, 855, 375, tr("&Reset"));
    cancelButton = makeControl<QPushButton>(this, "cmdCancel", 5040, 3000, 855, 375, tr("&Cancel"));
    for (QPushButton *button : {okButton, resetButton, cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, resetButton);
    okButton->setFocus();

    showTimer = new Timer(this);
    showTimer->setObjectName(QStringLiteral("Timer1"));

    connect(okButton, &QPushButton::clicked, this, trapped(this, &TimedWindow::okClick));
    connect(resetButton, &QPushButton::clicked, this, trapped(this, &TimedWindow::resetClick));
    connect(cancelButton, &QPushButton::clicked, this, trapped(this, &TimedWindow::cancelClick));
    connect(showTimer, &Timer::timeout, this, trapped(this, &TimedWindow::timerTick));
}

void TimedWindow::loadEvent()
{
    // An error here reaches the statement that loaded the window.
    centerForm(*this);
    setItemCount();
}

void TimedWindow::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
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

void TimedWindow::okClick()
{
    form<TimedWindow>.unload();
    form<RecallWindow>.show();
}

void TimedWindow::resetClick()
{
    form<TimedWindow>.unload();
    // The menu is closed: its last choices give the interval, which goes to the
    // timer of the timed window loaded afresh here (timedTimer).
    MenuWindow::timeControl();
    form<TimedWindow>.show();
}

void TimedWindow::cancelClick()
{
    form<TimedWindow>.unload();
    form<MenuWindow>.show();
    clearTestFlags();
}

void TimedWindow::timerTick()
{
    // The tick goes to the display procedure of the level and category chosen in
    // the menu; a choice that none holds goes to the first.
    const auto chosen =
        std::find_if(kDisplays.begin(), kDisplays.end(),
                     [](const PracticeGroup &group) { return group.isChosenInMenu(); });
    displayStep(chosen == kDisplays.end() ? kDisplays.front() : *chosen);
}

void TimedWindow::displayStep(const PracticeGroup &group)
{
    PracticeState &state = practice();
    const std::optional<PracticeRef> named = group.practiceNamed(state.TestID);
    if (!named)
        return;
    // The practice of TestID: its list steps in the style whose flag the menu
    // set. Should both flags be set, the one-item style goes.
    for (const auto &[style, itemsPerTick] : kTimedStyles) {
        if (state.isSet(styleFlag(named->level, named->category, style))) {
            if (const auto items = catalogue::lookup(state.TestID))
                stepThrough(*items, itemsPerTick);
            return;
        }
    }
}

// One step through a list shown one or two items per tick. The first item
// label shows items 1, 1 + step, 1 + 2 step, ...; with two per tick, the second
// shows the item after each of them (empty after the last item of an odd list).
// The first label's caption says where the list stands: empty before the first
// step, else the item it shows or showed last. After the last step both labels
// are hidden; later ticks find the same caption and hide them again.
void TimedWindow::stepThrough(std::span<const std::string_view> items, int itemsPerTick)
{
    const QString caption = firstItemLabel->text();
    const int count = static_cast<int>(items.size());
    int next = 0; // the item for the first label at this step, 1-based; 0: no step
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
        firstItemLabel->hide();
        if (itemsPerTick == 2)
            secondItemLabel->hide();
        return;
    }
    firstItemLabel->setText(catalogue::itemText(items, next));
    if (itemsPerTick == 2)
        secondItemLabel->setText(next + 1 <= count ? catalogue::itemText(items, next + 1)
                                                   : QString());
}

Timer &timedTimer()
{
    return *form<TimedWindow>.load().showTimer;
}

} // namespace quenzo
