#include "windows/presentation/listwindow.h"

#include "model/catalogue.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/runtimeerror.h"
#include "platform/twips.h"
#include "windows/menu/menuwindow.h"
#include "windows/recall/recallwindow.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>

#include <optional>

namespace quenzo {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kPaleGreen(192, 255, 192);
const QColor kPaleYellow(255, 255, 128);

constexpr std::array<Category, 5> kAdvancedFirstCategories{Category::Letters, Category::Numbers,
                                                           Category::Alphanumeric,
                                                           Category::USCities, Category::USStates};

// The practices that each display procedure serves. Those of the upper levels,
// in the order in which the load tries each of them; then the Novice pair, the
// second or else the first.
constexpr std::array<PracticeGroup, 3> kUpperDisplays{{
    {Level::Advanced, kAdvancedFirstCategories},
    {Level::Advanced, kWorldCategories},
    {Level::Intermediate, kCategories},
}};
constexpr PracticeGroup kNoviceFirstDisplay{Level::Novice, kNoviceFirstCategories};
constexpr PracticeGroup kNoviceSecondDisplay{Level::Novice, kNoviceSecondCategories};

constexpr int kFirstRowTop = 1200;
constexpr int kRowSpacing = 480;
constexpr int kRowsPerColumn = 10;

} // namespace

ListWindow::ListWindow()
{
    setObjectName(QStringLiteral("FrmMemExercise"));
    setWindowTitle(tr("Memory Test"));
    // A sizable tool window: no minimise or maximise button, not in the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kPaleGreen);
    twips::sizeClientArea(this, 7830, 6540);

    // The white sheet behind the rows, created first so that it lies below them.
    sheetShape = makeControl<Shape>(this, "Shape1", 240, 240, 7335, 6015);
    setBackColor(sheetShape, kPaleYellow);
    sheetShape->setFillColor(kWhite);

    instructionLabel = makeControl<Label>(
        this, "Label1", 840, 360, 6255, 615,
        tr("Please try to memorize the items shown below.When you are confident that you can "
           "remember them all,click the Ok button."));
    setBackColor(instructionLabel, kWhite);
    setForeColor(instructionLabel, Qt::black);
    instructionLabel->setFont(designFont(9.75, true));

    const QPalette system = QApplication::palette();
    const QFont itemFont = designFont(8.25, true);
    for (int k = 1; k <= 20; ++k) {
        const bool leftColumn = k <= kRowsPerColumn;
        const int top = kFirstRowTop + kRowSpacing * ((k - 1) % kRowsPerColumn);
        Row &row = m_rows.at(k - 1);

        const QByteArray boxName = "Picture" + QByteArray::number(k);
        row.picture = makeControl<QFrame>(this, boxName.constData(), leftColumn ? 480 : 3840, top,
                                          375, 255);
        row.picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackColor(row.picture, system.color(QPalette::Base));
        setForeColor(row.picture, system.color(QPalette::Text));
        row.picture->setVisible(leftColumn);

        // Rows 1 and 2 have their number a little in from the left; the others
        // have it centred.
        const QByteArray numberName = leftColumn ? "Label" + QByteArray::number(k + 1)
                                                 : "lbl" + QByteArray::number(k);
        const bool inset = k <= 2;
        row.number = makeControl<Label>(row.picture, numberName.constData(), inset ? 120 : 0, 0,
                                        375, 255, QString::number(k));
        // The number stands inside the box's sunken border, as in a picture box.
        const int border = row.picture->frameWidth();
        row.number->setGeometry(row.number->geometry()
                                    .translated(border, border)
                                    .intersected(row.picture->contentsRect()));
        setBackColor(row.number, kWhite);
        row.number->setAlignment(inset ? Qt::AlignLeft | Qt::AlignTop
                                       : Qt::AlignHCenter | Qt::AlignTop);
        row.number->setVisible(leftColumn || k == 19);

        row.item = makeControl<Label>(this, rowLabelName(k), leftColumn ? 1080 : 4440, top,
                                      leftColumn ? 2655 : 3015, 255, QString());
        setBackColor(row.item, kWhite);
        row.item->setFont(itemFont);
    }

    okButton = makeControl<QPushButton>(this, "Command1", 5280, 6000, 855, 375, tr("&Ok"));
    cancelButton = makeControl<QPushButton>(this, "Command3", 6360, 6000, 855, 375, tr("&Cancel"));
    for (QPushButton *button : {okButton, cancelButton})
        button->setAutoDefault(false);
    setTabOrder(okButton, cancelButton);
    okButton->setFocus();

    connect(okButton, &QPushButton::clicked, this, trapped(this, &ListWindow::okClick));
    connect(cancelButton, &QPushButton::clicked, this, trapped(this, &ListWindow::cancelClick));
}

void ListWindow::loadEvent()
{
    endSilentlyOnError([this] {
        centerForm(*this);
        // An error in one list ends that list only; the load goes on.
        const auto display = [this](const PracticeGroup &group) {
            endSilentlyOnError([&] { showList(group); });
        };
        // Each level is tested anew; only one of them is chosen.
        for (const PracticeGroup &group : kUpperDisplays) {
            if (group.isChosenInMenu())
                display(group);
        }
        if (isChosen(MenuNovice))
            display(kNoviceSecondDisplay.isChosenInMenu() ? kNoviceSecondDisplay
                                                          : kNoviceFirstDisplay);
        showLevelRows();
    });
}

void ListWindow::showList(const PracticeGroup &group)
{
    const PracticeState &state = practice();
    // The list shows only when it is the chosen practice and that practice was
    // chosen to be shown all at once.
    const std::optional<PracticeRef> named = group.practiceNamed(state.TestID);
    if (!named || !state.isSet(styleFlag(named->level, named->category, Style::All)))
        return;
    const auto list = catalogue::lookup(state.TestID);
    if (!list)
        return;
    for (int k = 1; k <= static_cast<int>(list->size()); ++k)
        itemLabel(k)->setText(catalogue::itemText(*list, k));
}

void ListWindow::showLevelRows()
{
    showRows(kRowsPerColumn + 1, itemCountOf(chosenLevel()));
}

void ListWindow::showRows(int first, int last)
{
    for (int k = first; k <= last; ++k) {
        numberPicture(k)->setVisible(true);
        numberLabel(k)->setVisible(true);
    }
}

void ListWindow::okClick()
{
    form<RecallWindow>.show();
    Forms::unload(this);
}

void ListWindow::cancelClick()
{
    Forms::unload(this);
    form<MenuWindow>.show();
    clearTestFlags();
}

void ListWindow::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
    if (!isShiftAlone(modifiers))
        return;
    if (key == Qt::Key_O)
        okClick();
    else if (key == Qt::Key_C)
        cancelClick();
}

} // namespace quenzo
