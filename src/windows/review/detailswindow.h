#pragma once

#include "model/practice.h"
#include "platform/form.h"

#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;

namespace quenzo {

class Label;
class Shape;

// The test details window: name, age, level, practice style, practice number,
// category, score, percent, time taken, and a performance rating with a
// suggestion. It fills its rows when it loads; shown again while loaded, it
// keeps what it shows.
// Its object name is frmmemresults.
class DetailsWindow : public Form
{
    Q_OBJECT

public:
    DetailsWindow();

    // What the load worked out: the number of matched positions and the time
    // taken as the number mmss.
    std::int16_t score() const { return m_score; }
    std::int16_t timeNumber() const { return m_timeNumber; }

    QMenuBar *menuBar = nullptr;
    QMenu *fileMenu = nullptr;        // mnufile
    QAction *exitAction = nullptr;    // mnuexit
    Shape *backgroundShape = nullptr; // Shape1

    // Caption labels.
    Label *nameCaption = nullptr;           // Label1
    Label *ageCaption = nullptr;            // Label2
    Label *levelCaption = nullptr;          // Label3
    Label *practiceStyleCaption = nullptr;  // Label19
    Label *practiceNumberCaption = nullptr; // Label21
    Label *categoryCaption = nullptr;       // Label4
    Label *scoreCaption = nullptr;          // Label5
    Label *percentCaption = nullptr;        // Label6
    Label *timeTakenCaption = nullptr;      // Label7
    Label *performanceCaption = nullptr;    // Label8
    Label *suggestionCaption = nullptr;     // Label9

    // Value labels, in the same rows.
    Label *nameLabel = nullptr;           // Label10
    Label *ageLabel = nullptr;            // Label11
    Label *levelLabel = nullptr;          // Label12
    Label *practiceStyleLabel = nullptr;  // Label20
    Label *practiceNumberLabel = nullptr; // Label22
    Label *categoryLabel = nullptr;       // Label13
    Label *scoreLabel = nullptr;          // Label14
    Label *percentLabel = nullptr;        // Label15
    Label *timeTakenLabel = nullptr;      // Label16
    Label *performanceLabel = nullptr;    // Label17
    Label *suggestionLabel = nullptr;     // Label18

protected:
    void loadEvent() override;

private:
    // Sets the score from the correct flags and shows the score and the percent.
    void showScore();
    // Rates the result by the chosen level.
    void showRating();
    // File > Exit.
    void exitClick();

    // Set while the load fills the rows; the rating reads the score and the time.
    std::int16_t m_score = 0;
    std::int16_t m_timeNumber = 0;
};

} // namespace quenzo
