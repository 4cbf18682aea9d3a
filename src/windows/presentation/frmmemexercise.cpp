/*
 * Builds and runs the window that shows a whole practice list at once. The constructor lays out 20
 * rows, each with a sunken number box, a number label and an item label, in two columns of 10.
 * Rows 11 to 20 start hidden. On load, the menu's level and category pick one display group.
 * `showList` writes the catalogue list of the current TestID into the item labels, but only if
 * that practice was flagged for the all-at-once style. `Selectlevel` then reveals the extra rows
 * for the level. Ok opens the recall window and unloads this one; Cancel unloads it, reshows the
 * menu and clears the test flags.
 */
#include "windows/presentation/frmmemexercise.h"

#include "model/catalogue.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "windows/recall/frmmemtest.h"
#include "windows/menu/frmmenu.h"
#include "platform/placement.h"
#include "model/practice.h"
#include "model/testselection.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace quenzo {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kPaleGreen(192, 255, 192);
const QColor kPaleYellow(255, 255, 128);

// The practices that one display procedure serves: those of a group of
// categories of one level, practice by practice.
struct DisplayGroup
{
    // The level whose practice numbers are scanned, from 1 to `practiceCount(level)`.
    Level level;
    // A view over one of the constexpr arrays below, so those arrays must outlive every
    // `DisplayGroup`.
    std::span<const Category> categories;
};

constexpr std::array<Category, 4> kNoviceFirst{Category::Letters, Category::Numbers,
                                               Category::Alphanumeric, Category::USCities};
constexpr std::array<Category, 5> kNoviceSecond{Category::USStates, Category::WorldCities,
                                                Category::Countries, Category::Telephone,
                                                Category::People};
constexpr std::array<Category, 5> kAdvancedFirst{Category::Letters, Category::Numbers,
                                                 Category::Alphanumeric, Category::USCities,
                                                 Category::USStates};
constexpr std::array<Category, 4> kAdvancedSecond{Category::WorldCities, Category::Countries,
                                                  Category::Telephone, Category::People};

// Used as an index into `kDisplayGroups`, so the enumerator order must match that table's row
// order.
enum Group { Novice1, Novice2, Test3, Advanced1, Advanced2 };

// Each level's groups split its categories between them. Test3 takes every category at
// Intermediate, and the two Advanced groups are disjoint, so at most one Advanced procedure runs.
const std::array<DisplayGroup, 5> kDisplayGroups{{
    {Level::Novice, kNoviceFirst},
    {Level::Novice, kNoviceSecond},
    {Level::Intermediate, kCategories},
    {Level::Advanced, kAdvancedFirst},
    {Level::Advanced, kAdvancedSecond},
}};

// False when no category is chosen, so an empty choice selects no group through this test. `.at`
// throws on a group index outside 0 to 4.
bool serves(Group group, std::optional<Category> category)
{
    const auto &categories = kDisplayGroups.at(group).categories;
    return category
           && std::find(categories.begin(), categories.end(), *category) != categories.end();
}

// Client-area positions in twips, like the sizes passed to `makeControl`. For example, row 13 is
// in the right column with top 1200 + 480 × ((13 − 1) % 10) = 2160, level with row 3.
constexpr int kFirstRowTop = 1200;
constexpr int kRowSpacing = 480;
constexpr int kRowsPerColumn = 10;

} // namespace

FrmMemExercise::FrmMemExercise()
{
    setObjectName(QStringLiteral("FrmMemExercise"));
    setWindowTitle(tr("Memory Test"));
    // A sizable tool window: no minimise or maximise button, not in the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kPaleGreen);
    twips::sizeClientArea(this, 7830, 6540);

    // The white sheet behind the rows, created first so that it lies below them.
    Shape1 = makeControl<Shape>(this, "Shape1", 240, 240, 7335, 6015);
    setBackColor(Shape1, kPaleYellow);
    Shape1->setFillColor(kWhite);

    Label1 = makeControl<Label>(this, "Label1", 840, 360, 6255, 615,
                                tr("Please try to memorize the items shown below.When you are "
                                   "confident that you can remember them all,click the Ok "
                                   "button."));
    setBackColor(Label1, kWhite);
    setForeColor(Label1, Qt::black);
    Label1->setFont(designFont(9.75, true));

    const QPalette system = QApplication::palette();
    const QFont itemFont = designFont(8.25, true);
    for (int k = 1; k <= 20; ++k) {
        const bool leftColumn = k <= kRowsPerColumn;
        const int top = kFirstRowTop + kRowSpacing * ((k - 1) % kRowsPerColumn);
        // `m_rows` is 0-based, while row numbers and control names run from 1 to 20.
        Row &row = m_rows.at(k - 1);

        const QByteArray boxName = "Picture" + QByteArray::number(k);
        row.box = makeControl<QFrame>(this, boxName.constData(), leftColumn ? 480 : 3840, top,
                                      375, 255);
        row.box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackColor(row.box, system.color(QPalette::Base));
        setForeColor(row.box, system.color(QPalette::Text));
        // The right column (rows 11 to 20) stays hidden until `Selectlevel` shows it through
        // `showRows`.
        row.box->setVisible(leftColumn);

        // Rows 1 and 2 have their number a little in from the left; the others
        // have it centred.
        const QByteArray numberName = leftColumn ? "Label" + QByteArray::number(k + 1)
                                                 : "lbl" + QByteArray::number(k);
        // Only rows 1 and 2 get a 120-twip inset with left alignment; every other number is
        // centred in its box.
        const bool inset = k <= 2;
        row.number = makeControl<Label>(row.box, numberName.constData(), inset ? 120 : 0, 0, 375,
                                        255, QString::number(k));
        // The number stands inside the box's sunken border, as in a picture box.
        row.number->setGeometry(row.number->geometry()
                                    .translated(row.box->frameWidth(), row.box->frameWidth())
                                    .intersected(row.box->contentsRect()));
        setBackColor(row.number, kWhite);
        row.number->setAlignment(inset ? Qt::AlignLeft | Qt::AlignTop
                                       : Qt::AlignHCenter | Qt::AlignTop);
        // The number is a child of its box, so it still appears only while that box is visible.
        row.number->setVisible(leftColumn || k == 19);

        row.item = makeControl<Label>(this, rowLabelName(k), leftColumn ? 1080 : 4440,
                                      top, leftColumn ? 2655 : 3015, 255, QString());
        setBackColor(row.item, kWhite);
        row.item->setFont(itemFont);
    }

    Command1 = makeControl<QPushButton>(this, "Command1", 5280, 6000, 855, 375, tr("&Ok"));
    Command3 = makeControl<QPushButton>(this, "Command3", 6360, 6000, 855, 375, tr("&Cancel"));
    for (QPushButton *button : {Command1, Command3})
        button->setAutoDefault(false);
    setTabOrder(Command1, Command3);
    // Focus goes to Ok, so Enter does not trigger it since auto-default is off.
    Command1->setFocus();

    // A click handler has nowhere to pass an error on to: it ends there.
    connect(Command1, &QPushButton::clicked, this,
            [this] { endSilentlyOnError([this] { okClick(); }); });
    // Not wrapped here, because `cancelClick` applies its own error guard.
    connect(Command3, &QPushButton::clicked, this, [this] { cancelClick(); });
}

void FrmMemExercise::loadEvent()
{
    endSilentlyOnError([this] {
        CenterForm(*this);
        // Each level is tested anew; only one of them is chosen.
        if (isChosen(MenuAdvanced) && serves(Advanced1, chosenCategory()))
            DisplayAdvanced1();
        if (isChosen(MenuAdvanced) && serves(Advanced2, chosenCategory()))
            DisplayAdvanced2();
        // Intermediate needs only some chosen category, because Test3 covers every category.
        if (isChosen(MenuIntermediate) && chosenCategory())
            DisplayTest3();
        // At Novice, any category outside Novice2, or no category at all, falls through to
        // `DisplayNovice1`.
        if (isChosen(MenuNovice)) {
            if (serves(Novice2, chosenCategory()))
                DisplayNovice2();
            else
                DisplayNovice1();
        }
        // Runs after the list is written and reveals the rows needed for the chosen level.
        Selectlevel();
    });
}

void FrmMemExercise::DisplayNovice1()
{
    showList(Novice1);
}

void FrmMemExercise::DisplayNovice2()
{
    showList(Novice2);
}

void FrmMemExercise::DisplayTest3()
{
    showList(Test3);
}

void FrmMemExercise::DisplayAdvanced1()
{
    showList(Advanced1);
}

void FrmMemExercise::DisplayAdvanced2()
{
    showList(Advanced2);
}

void FrmMemExercise::showList(int group)
{
    endSilentlyOnError([this, group] {
        const DisplayGroup &served = kDisplayGroups.at(group);
        const PracticeState &state = practice();
        for (Category category : served.categories) {
            // Together with the outer loop, this scans every (category, practice number) pair of
            // the group until the current TestID is found.
            for (int n = 1; n <= practiceCount(served.level); ++n) {
                // The list shows only when it is the chosen practice and that
                // practice was chosen to be shown all at once.
                if (state.TestID != testIdentifier(served.level, category, n)
                    || !state.isSet(styleFlag(served.level, category, Style::All)))
                    continue;
                const auto list = catalogue::lookup(state.TestID);
                // An unknown TestID leaves every item label as it is.
                if (!list)
                    return;
                // Writes item k into row k; rows beyond the list's length keep their empty
                // caption.
                for (int k = 1; k <= static_cast<int>(list->size()); ++k)
                    itemLabel(k)->setText(catalogue::itemText(*list, k));
                // The first matching TestID ends the search, because a TestID names a single
                // practice.
                return;
            }
        }
    });
}

void FrmMemExercise::Selectlevel()
{
    endSilentlyOnError([this] {
        // Intermediate shows 15 rows. Advanced adds rows 16 to 20 below, for 20; Novice keeps the
        // 10 rows of the left column.
        if (isChosen(MenuIntermediate) || isChosen(MenuAdvanced))
            showRows(11, 15);
        if (isChosen(MenuAdvanced))
            showRows(16, 20);
    });
}

void FrmMemExercise::showRows(int first, int last)
{
    // The range is inclusive at both ends, and only boxes and number labels are changed.
    for (int k = first; k <= last; ++k) {
        Picture(k)->setVisible(true);
        numberLabel(k)->setVisible(true);
    }
}

void FrmMemExercise::okClick()
{
    // The recall window is shown before this window is unloaded.
    form<frmmemtest>.show();
    Forms::unload(this);
}

void FrmMemExercise::cancelClick()
{
    endSilentlyOnError([this] {
        // Unloads first, then reshows the menu, then clears the flags of the chosen test.
        Forms::unload(this);
        form<frmMenu>.show();
        ClearTestFlags();
    });
}

void FrmMemExercise::keyDownEvent(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Shift with no other modifier counts: Shift+O acts as Ok and Shift+C as Cancel.
    if (!isShiftAlone(modifiers))
        return;
    if (key == Qt::Key_O)
        okClick();
    else if (key == Qt::Key_C)
        cancelClick();
}

} // namespace quenzo
