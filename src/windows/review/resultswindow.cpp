#include "windows/review/resultswindow.h"

#include "model/catalogue.h"
#include "model/practice.h"
#include "platform/controls.h"
#include "platform/datapaths.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/resolu.h"
#include "platform/twips.h"
#include "rules/answerfamilies.h"
#include "rules/marks.h"
#include "windows/about/aboutbox.h"
#include "windows/menu/menuwindow.h"
#include "windows/review/detailswindow.h"
#include "windows/start/welcomewindow.h"

#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>

#include <utility>

namespace quenzo {

namespace {

const QColor kWindowGreen(0, 255, 0);
const QColor kShapeGreen(0, 192, 0);
const QColor kWhite(255, 255, 255);
const QColor kTeal(0, 128, 128);

// The designed client area, below the menu bar, in twips.
constexpr int kClientWidth = 10440;
constexpr int kClientHeight = 6720;

// Positions run down four columns of five. Lefts within the frames, by column.
constexpr std::array<int, 4> kPictureLeft{120, 2280, 4560, 6960};
constexpr std::array<int, 4> kNumberLeft{480, 2640, 4920, 7320};
constexpr std::array<int, 4> kAnswerLeft{720, 3000, 5400, 7680};
constexpr std::array<int, 4> kAnswerWidth{1455, 1455, 1455, 1695};
constexpr std::array<int, 4> kCorrectNumberLeft{240, 2400, 4440, 6720};
constexpr std::array<int, 4> kCorrectLeft{600, 2760, 4920, 7200};
constexpr std::array<int, 4> kCorrectWidth{1695, 1575, 1695, 1935};
// Tops within the frames, by row.
constexpr std::array<int, 5> kAnswerTop{480, 960, 1440, 1920, 2400};
constexpr std::array<int, 5> kPictureTopLater{480, 960, 1320, 1800, 2280};
constexpr std::array<int, 5> kCorrectTop{360, 720, 1080, 1440, 1800};

constexpr int kLabelHeight = 255;
constexpr int kNumberWidth = 255;
constexpr int kPictureSide = 255;
constexpr int kPictureLarge = 375;

QString numberLabelName(int k)
{
    // Positions 8 and 9 have number labels of their own names.
    if (k == 8)
        return QStringLiteral("Label2");
    if (k == 9)
        return QStringLiteral("Label1");
    return QStringLiteral("lblnum%1").arg(k);
}

int pictureTop(int k, int column, int line)
{
    if (k == 17)
        return 840;
    return column == 0 ? kAnswerTop.at(line) : kPictureTopLater.at(line);
}

QSize pictureSize(int k)
{
    switch (k) {
    case 1:
    case 17:
        return {kPictureSide, kPictureLarge};
    case 9:
        return {kPictureLarge, kPictureSide};
    case 14:
    case 18:
        return {kPictureLarge, kPictureLarge};
    default:
        return {kPictureSide, kPictureSide};
    }
}

// The first selection of the check: the Novice list categories, each condition
// as "(Novice and this category) or that category".
struct ListCondition
{
    MenuRef level;
    MenuRef withLevel;
    MenuRef alone;
};
constexpr std::array<ListCondition, 3> kNoviceListConditions{{
    {MenuNovice, MenuUSCities, MenuUSStates},
    {MenuNovice, MenuWorldCities, MenuCountries},
    {MenuNovice, MenuTelephone, MenuPeople},
}};

} // namespace

ResultsWindow::ResultsWindow(QStringList answers)
    : m_answers(std::move(answers))
{
    setObjectName(QStringLiteral("frmcheckanswer"));
    setWindowTitle(tr("Test Results"));
    setWindowIcon(programWindowIcon());
    // A sizable tool window: title bar and close box, no minimise or maximise
    // box, not in the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kWindowGreen);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setNativeMenuBar(false);
    // The menu bar keeps the system's colours, not the window's green.
    keepSystemColors(menuBar);
    auto menu = [&](const char *name, const QString &caption) {
        QMenu *m = menuBar->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto entry = [&](QMenu *m, const char *name, const QString &caption,
                     void (ResultsWindow::*command)()) {
        QAction *action = m->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, trapped(this, command));
        return action;
    };
    optionsMenu = menu("mnuoption", tr("&Options"));
    exitAction = entry(optionsMenu, "mnuexit", tr("&Exit"), &ResultsWindow::exitClick);
    viewMenu = menu("mnuview", tr("&View"));
    detailsAction = entry(viewMenu, "mnudetails", tr("&Details"), &ResultsWindow::detailsClick);
    welcomeAction = entry(viewMenu, "mnuwel", tr("&Welcome screen"), &ResultsWindow::welcomeClick);
    menuAction = entry(viewMenu, "mnumenu", tr("&Menu"), &ResultsWindow::menuClick);
    helpMenu = menu("mnuhelp1", tr("H&elp"));
    helpAction = entry(helpMenu, "mnuhelp", tr("&Help"), &ResultsWindow::helpClick);
    aboutAction = entry(helpMenu, "mnuabout", tr("&About Quenzo"), &ResultsWindow::aboutClick);

    // The designed client area lies below the menu bar; the controls' places are
    // measured from its top left.
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    const QSize client = twips::toPixels(0, 0, kClientWidth, kClientHeight).size();
    resize(client.width(), client.height() + menuBar->sizeHint().height());
    placeClientArea();

    backgroundShape = makeControl<Shape>(clientArea, "Shape1", 240, 240, 9975, 6135);
    backgroundShape->setFillColor(kShapeGreen);
    backgroundShape->setBorderColor(kShapeGreen);

    const QFont bold = designFont(8.25, true);
    auto frame = [&](const char *name, const QString &caption, int l, int t, int w, int h) {
        auto *box = makeControl<Frame>(clientArea, name, l, t, w, h, caption);
        setBackColor(box, kWhite);
        box->setFont(bold);
        return box;
    };
    // Answer and correct-answer labels are teal; number labels keep the black text.
    auto label = [&](QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height, bool teal) {
        const QByteArray objectName = name.toLatin1();
        auto *control = makeControl<Label>(parent, objectName.constData(), left, top, width, height,
                                           caption);
        setBackColor(control, kWhite);
        control->setFont(bold);
        if (teal) {
            setForeColor(control, kTeal);
            // One line: a text longer than its label is cut at the right.
            control->setWordWrap(false);
        }
        return control;
    };

    answersGroup = frame("Frame2", tr("Your Answers"), 480, 480, 9495, 2895);
    correctAnswersGroup = frame("Frame1", tr("Correct Answers"), 480, 3600, 9495, 2415);

    for (int k = 1; k <= 20; ++k) {
        const int column = (k - 1) / 5;
        const int line = (k - 1) % 5;
        const QString number = QStringLiteral("%1.").arg(k);

        const QSize side = pictureSize(k);
        const QByteArray pictureName = QStringLiteral("Picture%1").arg(k).toLatin1();
        auto *picture = makeControl<QLabel>(answersGroup, pictureName.constData(),
                                            kPictureLeft.at(column), pictureTop(k, column, line),
                                            side.width(), side.height());
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackColor(picture, kWhite);
        m_picture.at(k - 1) = picture;

        m_number.at(k - 1) = label(answersGroup, numberLabelName(k), number, kNumberLeft.at(column),
                                   kAnswerTop.at(line), k == 19 ? 375 : kNumberWidth, kLabelHeight,
                                   false);
        m_answer.at(k - 1) = label(answersGroup, QString::fromLatin1(rowLabelName(k)), {},
                                   kAnswerLeft.at(column), kAnswerTop.at(line),
                                   kAnswerWidth.at(column), k == 3 ? 375 : kLabelHeight, true);
        m_correctNumber.at(k - 1) = label(correctAnswersGroup, QStringLiteral("lblco%1").arg(k),
                                          number, k == 10 ? 2280 : kCorrectNumberLeft.at(column),
                                          kCorrectTop.at(line), kNumberWidth, kLabelHeight, false);
        m_correct.at(k - 1) = label(correctAnswersGroup, QStringLiteral("lbl%1").arg(k), {},
                                    kCorrectLeft.at(column), kCorrectTop.at(line),
                                    kCorrectWidth.at(column), kLabelHeight, true);

        // Rows 11 to 20 open only at the upper levels.
        if (k > 10) {
            const std::array<QWidget *, 5> row{picture, m_number.at(k - 1), m_answer.at(k - 1),
                                               m_correctNumber.at(k - 1), m_correct.at(k - 1)};
            for (QWidget *control : row)
                control->setVisible(false);
        }
    }
}

void ResultsWindow::placeClientArea()
{
    const int barHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), barHeight);
    clientArea->setGeometry(0, barHeight, width(), qMax(0, height() - barHeight));
}

void ResultsWindow::loadEvent()
{
    endSilentlyOnError([this] {
        centerForm(*this);
        fitToScreen(*this);
        // Scaling moves the window by the same ratios as it sizes it, which takes
        // it off the middle of the screen: it goes back there at its new size.
        centerForm(*this);
        placeClientArea();
        showAnswers(1, 10);
        // Rows that cannot be shown do not keep the answers from being marked.
        endSilentlyOnError([this] { showUpperRows(); });
        checkAndList();
    });
}

void ResultsWindow::unloadEvent()
{
    // The test details belong to the review they were opened from.
    form<DetailsWindow>.unload();
}

void ResultsWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    endSilentlyOnError([this] { resizeForm(*this); });
    placeClientArea();
}

void ResultsWindow::showAnswers(int first, int last)
{
    for (int k = first; k <= last; ++k)
        answerLabel(k)->setText(m_answers.value(k - 1));
}

void ResultsWindow::showPositions(int first, int last)
{
    for (int k = first; k <= last; ++k)
        markPicture(k)->setVisible(true);
    for (int k = first; k <= last; ++k)
        answerNumberLabel(k)->setVisible(true);
    for (int k = first; k <= last; ++k)
        answerLabel(k)->setVisible(true);
    for (int k = first; k <= last; ++k)
        correctAnswerLabel(k)->setVisible(true);
    for (int k = first; k <= last; ++k)
        correctNumberLabel(k)->setVisible(true);
}

void ResultsWindow::showUpperRows()
{
    const int last = itemCountOf(chosenLevel());
    showAnswers(11, last);
    showPositions(11, last);
}

void ResultsWindow::checkAndList()
{
    // First, at every level, the Novice check and list of the category.
    bool list = false;
    for (const ListCondition &condition : kNoviceListConditions) {
        const bool level = isChosen(condition.level);
        const bool withLevel = isChosen(condition.withLevel);
        const bool alone = isChosen(condition.alone);
        if ((level && withLevel) || alone) {
            list = true;
            break;
        }
    }
    checkFamily(list ? kNoviceListAnswers : kNoviceCharacterAnswers);

    // Then the check and list of an upper level, which mark and list the rows
    // afresh.
    struct UpperLevel
    {
        MenuRef level;
        const PracticeGroup &family;
    };
    const std::array<UpperLevel, 2> upperLevels{{
        {MenuIntermediate, kIntermediateAnswers},
        {MenuAdvanced, kAdvancedAnswers},
    }};
    for (const UpperLevel &upper : upperLevels) {
        for (Category category : kCategories) {
            // Each pair is one condition, "this level and this category", which
            // reads both of its options before it is decided, with no short cut:
            // the level is read again for every category, and the categories are
            // read even at a level that is not chosen, so a category option that
            // cannot be read ends the selection at any level.
            const bool level = isChosen(upper.level);
            const bool chosen = isChosen(categoryRef(category));
            if (level && chosen) {
                checkFamily(upper.family);
                return;
            }
        }
    }
}

void ResultsWindow::checkFamily(const PracticeGroup &family)
{
    // A check or a list that fails ends only itself.
    endSilentlyOnError([&] { markAnswers(family); });
    endSilentlyOnError([&] { listCorrectAnswers(family); });
}

void ResultsWindow::loadMark(int k, const QString &file)
{
    QPixmap mark;
    if (!mark.load(file)) {
        // No mark rather than one an earlier check left, which may say the
        // opposite of this one.
        markPicture(k)->setPixmap(QPixmap());
        throw RuntimeError("the picture cannot be loaded");
    }
    markPicture(k)->setPixmap(mark);
}

void ResultsWindow::markAnswers(const PracticeGroup &family)
{
    PracticeState &state = practice();
    const auto items = family.itemsNamed(state.TestID);
    const int positions = itemCountOf(family.level);
    const QList<Mark> marks =
        marksOf(m_answers, items.value_or(std::span<const std::string_view>{}), positions);
    for (int k = 1; k <= positions; ++k) {
        // The flag is set before the mark is loaded: a right answer counts even
        // when its mark cannot be shown. A mark that cannot be loaded leaves that
        // picture empty, and the check goes on.
        if (marks.at(k - 1) == Mark::Right) {
            state.Correct(k) = 1;
            resumeNextOnError([&] { loadMark(k, datapaths::correctSignPicture()); });
        } else {
            resumeNextOnError([&] { loadMark(k, datapaths::wrongSignPicture()); });
        }
    }
}

void ResultsWindow::listCorrectAnswers(const PracticeGroup &family)
{
    const auto items = family.itemsNamed(practice().TestID);
    if (!items)
        return;
    for (int k = 1; k <= itemCountOf(family.level); ++k)
        correctAnswerLabel(k)->setText(catalogue::itemText(*items, k));
}

void ResultsWindow::exitClick()
{
    Forms::unloadAll();
}

void ResultsWindow::detailsClick()
{
    form<DetailsWindow>.show();
}

void ResultsWindow::welcomeClick()
{
    clearTestFlags();
    form<WelcomeWindow>.show();
    // Clearing the box stores the choice, so the next start shows the welcome
    // window again.
    welcomeCheck().setValue(0);
    Forms::unload(this);
}

void ResultsWindow::menuClick()
{
    clearTestFlags();
    Forms::unload(this);
    form<MenuWindow>.show();
}

void ResultsWindow::helpClick()
{
    helpDialog.showHelpFile();
}

void ResultsWindow::aboutClick()
{
    form<AboutBox>.show();
}

} // namespace quenzo
