#pragma once

#include "platform/form.h"
#include "platform/helpviewer.h"

#include <QStringList>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;

namespace quenzo {

class Label;
class Shape;
struct PracticeGroup;

// The review window "Test Results": the answers typed in the recall window, each
// with the correct or the wrong sign beside it, above the practice's correct
// answers. Its menus lead to the test details, the welcome window, the menu,
// help, the about box and out of the program.
// Its object name is frmcheckanswer.
class ResultsWindow : public Form
{
    Q_OBJECT

public:
    // The review of the answers typed in the recall window, answer k at index
    // k - 1 (a missing one counts as empty); its load shows them, marks them and
    // lists the correct answers. The recall window's Check Test hands them over:
    // form<ResultsWindow>.show(answers).
    explicit ResultsWindow(QStringList answers);

    // The controls of position k, k from 1 to 20: the mark picture, the number
    // and answer labels of "Your Answers", and the number and correct-answer
    // labels of "Correct Answers".
    QLabel *markPicture(int k) const { return m_picture.at(k - 1); } // Picture<k>
    Label *answerNumberLabel(int k) const { return m_number.at(k - 1); }
    Label *answerLabel(int k) const { return m_answer.at(k - 1); }
    Label *correctNumberLabel(int k) const { return m_correctNumber.at(k - 1); } // lblco<k>
    Label *correctAnswerLabel(int k) const { return m_correct.at(k - 1); }       // lbl<k>

    CommonDialog helpDialog; // CommonDialog1
    QMenuBar *menuBar = nullptr;
    QWidget *clientArea = nullptr;
    Shape *backgroundShape = nullptr;         // Shape1
    QGroupBox *answersGroup = nullptr;        // Frame2
    QGroupBox *correctAnswersGroup = nullptr; // Frame1

    QMenu *optionsMenu = nullptr;     // mnuoption
    QAction *exitAction = nullptr;    // mnuexit
    QMenu *viewMenu = nullptr;        // mnuview
    QAction *detailsAction = nullptr; // mnudetails
    QAction *welcomeAction = nullptr; // mnuwel
    QAction *menuAction = nullptr;    // mnumenu
    QMenu *helpMenu = nullptr;        // mnuhelp1
    QAction *helpAction = nullptr;    // mnuhelp
    QAction *aboutAction = nullptr;   // mnuabout

protected:
    void loadEvent() override;
    void unloadEvent() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shows the rows beyond the first ten, as far as the chosen level's item
    // count, with their answers.
    void showUpperRows();
    // Marks the answers and lists the correct answers: first the Novice family
    // of the chosen category, then the family of an upper level, which marks
    // and lists the rows afresh.
    void checkAndList();

    // The menu commands.
    void exitClick();
    void detailsClick();
    void welcomeClick();
    void menuClick();
    void helpClick();
    void aboutClick();

    // Marks the answers and lists the correct answers of one family.
    void checkFamily(const PracticeGroup &family);
    // The check of a family: each position of the family's level is marked right
    // (its correct flag set, then the correct sign loaded) or wrong by marksOf.
    void markAnswers(const PracticeGroup &family);
    // The one rule of every correct-answer list: when the practice under review
    // is one of the family's, its items go into the correct-answer labels.
    void listCorrectAnswers(const PracticeGroup &family);
    // Loads a mark picture file into the mark picture of position k; a file that
    // is missing or is no picture is a run-time error and empties that picture.
    void loadMark(int k, const QString &file);
    // Shows the controls of positions first .. last.
    void showPositions(int first, int last);
    // Shows the answers first .. last in the answer labels.
    void showAnswers(int first, int last);
    // The menu bar across the top, the designed client area below it.
    void placeClientArea();

    // The answers under review, as the recall window handed them over.
    QStringList m_answers;

    std::array<QLabel *, 20> m_picture{};
    std::array<Label *, 20> m_number{};
    std::array<Label *, 20> m_answer{};
    std::array<Label *, 20> m_correctNumber{};
    std::array<Label *, 20> m_correct{};
};

} // namespace quenzo
