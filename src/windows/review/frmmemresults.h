#pragma once

#include "platform/form.h"
#include "model/practice.h"

#include <QString>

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
class frmmemresults : public Form
{
    Q_OBJECT

public:
    frmmemresults();

    // Sets Score from the correct flags and shows the score and the percent.
    void ShowScore();
    // Rates the result by the chosen level.
    void ShowRating();
    // The ratings of Novice, Intermediate and Advanced results.
    void Analysis1();
    void Analysis2();
    void Analysis3();

    // File > Exit.
    void mnuexitClick();

    // The number of matched positions, and the time taken as the number mmss.
    std::int16_t Score = 0;
    std::int16_t TimeNum = 0;
    // "second" or "seconds", for the practice style row.
    QString SecondsWord;

    QMenuBar *menuBar = nullptr;
    QMenu *mnufile = nullptr;
    QAction *mnuexit = nullptr;
    Shape *Shape1 = nullptr;

    // Caption labels.
    Label *Label1 = nullptr;  // Name
    Label *Label2 = nullptr;  // Age
    Label *Label3 = nullptr;  // Level
    Label *Label19 = nullptr; // Practice Style
    Label *Label21 = nullptr; // Practice Number
    Label *Label4 = nullptr;  // Category
    Label *Label5 = nullptr;  // Score
    Label *Label6 = nullptr;  // Percent
    Label *Label7 = nullptr;  // Time Taken
    Label *Label8 = nullptr;  // Performance
    Label *Label9 = nullptr;  // Suggestion

    // Value labels, in the same rows.
    Label *Label10 = nullptr;
    Label *Label11 = nullptr;
    Label *Label12 = nullptr;
    Label *Label20 = nullptr;
    Label *Label22 = nullptr;
    Label *Label13 = nullptr;
    Label *Label14 = nullptr;
    Label *Label15 = nullptr;
    Label *Label16 = nullptr;
    Label *Label17 = nullptr;
    Label *Label18 = nullptr;

protected:
    void loadEvent() override;

private:
    void rateLevel(Level level);
};

} // namespace quenzo
