#pragma once

#include "platform/form.h"
#include "shell/practice.h"

#include <QString>

#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;

namespace quenzo {

class Label;
class Shape;

// The texts of the test details, as plain rules.
namespace testdetails {

// "second" when the seconds text reads as the number 1, else "seconds" (also
// for a text that is not a number).
QString secondsWord(const QString &secondsText);
// The practice style row: "All items at once", or "One item every" / "Two items
// every" with the seconds text as typed and the word that suits it.
QString practiceStyleText(Style style, const QString &secondsText);
QString levelName(Level level);
QString categoryName(Category category);
// The score over the item count, as in 7/10.
QString scoreText(int score, int itemCount);
// The score as a whole percent of the item count, as in 67%; no score is 0%.
QString percentText(int score, int itemCount);
// The recall clock's digits as the time taken, as in 01:25.
QString timeTakenText(int minTens, int minUnits, int secTens, int secUnits);
// The same time as the decimal number mmss: 01:25 is 125.
std::int16_t timeNumber(int minTens, int minUnits, int secTens, int secUnits);

} // namespace testdetails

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
