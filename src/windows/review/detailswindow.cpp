#include "windows/review/detailswindow.h"

#include "model/practice.h"
#include "platform/controls.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "rules/rating.h"
#include "rules/testdetails.h"

#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace quenzo {

namespace {

const QColor kGreen(0, 192, 0);
const QColor kPaleGreen(192, 255, 192);
const QColor kLineColor(0, 0, 0);

// One row of the grid: its caption label and its value label.
struct Row
{
    int top;
    const char *captionName;
    Label *DetailsWindow::*caption;
    int captionWidth;
    const char *captionText;
    const char *valueName;
    Label *DetailsWindow::*value;
    int valueWidth;
};

const std::array<Row, 11> kRows{{
    {360, "Label1", &DetailsWindow::nameCaption, 855, "Name", "Label10", &DetailsWindow::nameLabel,
     2655},
    {840, "Label2", &DetailsWindow::ageCaption, 615, "Age", "Label11", &DetailsWindow::ageLabel,
     2775},
    {1320, "Label3", &DetailsWindow::levelCaption, 615, "Level", "Label12",
     &DetailsWindow::levelLabel, 2775},
    {1680, "Label19", &DetailsWindow::practiceStyleCaption, 1335, "Practice Style", "Label20",
     &DetailsWindow::practiceStyleLabel, 2775},
    {2160, "Label21", &DetailsWindow::practiceNumberCaption, 1695, "Practice Number", "Label22",
     &DetailsWindow::practiceNumberLabel, 1815},
    {2640, "Label4", &DetailsWindow::categoryCaption, 1095, "Category", "Label13",
     &DetailsWindow::categoryLabel, 2895},
    {3120, "Label5", &DetailsWindow::scoreCaption, 735, "Score", "Label14",
     &DetailsWindow::scoreLabel, 2895},
    {3600, "Label6", &DetailsWindow::percentCaption, 975, "Percent", "Label15",
     &DetailsWindow::percentLabel, 2895},
    {4080, "Label7", &DetailsWindow::timeTakenCaption, 1215, "Time Taken", "Label16",
     &DetailsWindow::timeTakenLabel, 3015},
    {4560, "Label8", &DetailsWindow::performanceCaption, 1215, "Performance", "Label17",
     &DetailsWindow::performanceLabel, 3135},
    {5040, "Label9", &DetailsWindow::suggestionCaption, 1215, "Suggestion", "Label18",
     &DetailsWindow::suggestionLabel, 3135},
}};

constexpr int kCaptionLeft = 720;
constexpr int kValueLeft = 3120;
constexpr int kLabelHeight = 255;

constexpr int kGridLeft = 360;
constexpr int kGridRight = 6360;
constexpr std::array<int, 10> kRowLines{720, 1200, 1560, 2040, 2520, 3000, 3480, 3960, 4440, 4920};
constexpr int kColumnLine = 2760;
constexpr int kGridTop = 240;
constexpr int kGridBottom = 5400;

constexpr int kClientWidth = 6780;
constexpr int kClientHeight = 5715;

// A straight line of the grid, one pixel thick.
QFrame *makeLine(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    setBackColor(line, kLineColor);
    const QRect pixels = twips::toPixels(left, top, width, height);
    line->setGeometry(pixels.x(), pixels.y(), std::max(pixels.width(), 1),
                      std::max(pixels.height(), 1));
    return line;
}

} // namespace

DetailsWindow::DetailsWindow()
{
    setObjectName(QStringLiteral("frmmemresults"));
    setWindowTitle(tr("Test Details"));
    // A sizable tool window: close box only, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setBackColor(this, kGreen);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The menu bar keeps the system's colours, not the window's green.
    keepSystemColors(menuBar);
    fileMenu = menuBar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnufile"));
    exitAction = fileMenu->addAction(tr("&Exit"));
    exitAction->setObjectName(QStringLiteral("mnuexit"));
    connect(exitAction, &QAction::triggered, this, trapped(this, &DetailsWindow::exitClick));

    // The client area lies below the menu bar; the design is measured from its corner.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    const QSize clientSize = twips::toPixels(0, 0, kClientWidth, kClientHeight).size();
    client->setFixedSize(clientSize);
    auto *layout = new QVBoxLayout(this);
    // The window can be made smaller than its design: the rows then run off its
    // edges and nothing is rescaled.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    resize(clientSize.width(), clientSize.height() + menuBar->sizeHint().height());

    backgroundShape = makeControl<Shape>(client, "Shape1", 360, 240, 6015, 5175);
    backgroundShape->setFillColor(kPaleGreen);

    const QFont font = designFont(9.75, false);
    auto label = [&](const char *name, int left, int top, int width, const QString &caption) {
        auto *control = makeControl<Label>(client, name, left, top, width, kLabelHeight, caption);
        setBackColor(control, kPaleGreen);
        control->setFont(font);
        return control;
    };
    for (const Row &row : kRows) {
        this->*row.caption = label(row.captionName, kCaptionLeft, row.top, row.captionWidth,
                                   QString::fromLatin1(row.captionText));
        // Until the load writes it, a value label shows its own name.
        this->*row.value = label(row.valueName, kValueLeft, row.top, row.valueWidth,
                                 QString::fromLatin1(row.valueName));
    }

    // The grid's lines come after the labels, so that they are drawn whole over
    // the labels' backgrounds where a label reaches a line.
    int lineNumber = 0;
    for (int y : kRowLines)
        makeLine(client, QStringLiteral("Line%1").arg(++lineNumber), kGridLeft, y,
                 kGridRight - kGridLeft, 0);
    makeLine(client, QStringLiteral("Line%1").arg(++lineNumber), kColumnLine, kGridTop, 0,
             kGridBottom - kGridTop);
}

void DetailsWindow::loadEvent()
{
    endSilentlyOnError([this] {
        centerForm(*this);

        const PracticeState &state = practice();
        m_timeNumber = state.clock.number();

        nameLabel->setText(menuText(MenuName));
        ageLabel->setText(menuText(MenuAge));
        practiceNumberLabel->setText(menuText(MenuPracticeNo2));
        // The level row names Novice or Intermediate when that option is chosen
        // and Advanced in every other case: with no level chosen (only
        // hand-edited settings get here) it still says Advanced. That is the
        // row's rule, not an oversight; the rating below rates only a chosen
        // level, and nothing then.
        levelLabel->setText(testdetails::levelName(chosenLevel().value_or(Level::Advanced)));

        // Only the chosen style's seconds are read, so seconds that are not a
        // number cannot keep the rows below from being written.
        if (const std::optional<Style> style = chosenStyle()) {
            QString seconds;
            if (*style == Style::One)
                seconds = menuText(MenuOneSeconds);
            else if (*style == Style::Two)
                seconds = menuText(MenuTwoSeconds);
            practiceStyleLabel->setText(testdetails::practiceStyleText(*style, seconds));
        } else {
            // No style chosen (only hand-edited settings get here): an empty row
            // rather than the label's design name.
            practiceStyleLabel->clear();
        }

        const std::optional<Category> category = chosenCategory();
        categoryLabel->setText(category ? testdetails::categoryName(*category) : QString());

        timeTakenLabel->setText(state.clock.text());
        // An error in the score ends the score only; the rating is still shown.
        endSilentlyOnError([this] { showScore(); });
        showRating();
    });
}

void DetailsWindow::showScore()
{
    setItemCount();
    PracticeState &state = practice();
    int sum = 0;
    for (int k = 1; k <= 20; ++k)
        sum += state.Correct(k);
    m_score = static_cast<std::int16_t>(sum);
    scoreLabel->setText(testdetails::scoreText(m_score, state.ItemCount));
    percentLabel->setText(testdetails::percentText(m_score, state.ItemCount));
}

void DetailsWindow::showRating()
{
    // Only a chosen level is rated. With none chosen, the performance and
    // suggestion rows keep their design names, although the level row says
    // Advanced.
    const std::optional<Level> level = chosenLevel();
    if (!level)
        return;
    const rating::Rating result = rating::rate(*level, rating::ratingAge(menuText(MenuAge)),
                                               m_score, m_timeNumber);
    performanceLabel->setText(result.performance);
    suggestionLabel->setText(result.suggestion);
}

void DetailsWindow::exitClick()
{
    Forms::unload(this);
}

} // namespace quenzo
