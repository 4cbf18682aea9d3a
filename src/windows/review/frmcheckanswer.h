#pragma once

#include "platform/form.h"
#include "platform/helpviewer.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;

namespace quenzo {

class Label;
class Shape;
struct AnswerFamily;

// The review window "Test Results": the answers typed in the recall window, each
// with the correct or the wrong sign beside it, above the practice's correct
// answers. Its menus lead to the test details, the welcome window, the menu,
// help, the about box and out of the program.
class frmcheckanswer : public Form
{
    Q_OBJECT

public:
    frmcheckanswer();

    // The answer checks and correct-answer lists of the upper levels, and the
    // check of Novice Letters, Numbers and Alphanumeric Characters.
    void CheckAnswer4();
    void CheckAnswer3();
    void ShowAnswer4();
    void ShowAnswer3();
    void CheckAnswer();

    // The controls of position k, k from 1 to 20: the mark picture, the number
    // and answer labels of "Your Answers", and the number and correct-answer
    // labels of "Correct Answers".
    QLabel *Picture(int k) const { return m_picture.at(k - 1); }
    Label *numberLabel(int k) const { return m_number.at(k - 1); }
    Label *answerLabel(int k) const { return m_answer.at(k - 1); }
    Label *lblco(int k) const { return m_correctNumber.at(k - 1); }
    Label *lbl(int k) const { return m_correct.at(k - 1); }

    CommonDialog CommonDialog1;
    QMenuBar *menuBar = nullptr;
    QWidget *clientArea = nullptr;
    Shape *Shape1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame1 = nullptr;

    QMenu *mnuoption = nullptr;
    QAction *mnuexit = nullptr;
    QMenu *mnuview = nullptr;
    QAction *mnudetails = nullptr;
    QAction *mnuwel = nullptr;
    QAction *mnumenu = nullptr;
    QMenu *mnuhelp1 = nullptr;
    QAction *mnuhelp = nullptr;
    QAction *mnuabout = nullptr;

protected:
    void loadEvent() override;
    void unloadEvent() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowRows();
    void SelectCheck();
    void ShowAnswer();
    void ShowAnswer2();
    void CheckAnswer2();

    // The menu commands.
    void exitClick();
    void detailsClick();
    void welcomeClick();
    void menuClick();
    void helpClick();
    void aboutClick();

    // The one rule of every check: each position of the family's level is marked
    // right (its correct flag set, then the correct sign loaded) when its answer
    // equals the item at that position of the practice under review, else wrong.
    void markAnswers(const AnswerFamily &family);
    // The one rule of every correct-answer list: when the practice under review
    // is one of the family's, its items go into the correct-answer labels.
    void listCorrectAnswers(const AnswerFamily &family);
    // Loads a mark picture file into the mark picture of position k; a file that
    // is missing or is no picture is a run-time error and changes nothing.
    void loadMark(int k, const QString &file);
    // Shows the controls of positions first .. last.
    void showPositions(int first, int last);
    // Copies the recall window's answer boxes first .. last into the answer labels.
    void copyAnswers(int first, int last);
    // The menu bar across the top, the designed client area below it.
    void placeClientArea();

    std::array<QLabel *, 20> m_picture{};
    std::array<Label *, 20> m_number{};
    std::array<Label *, 20> m_answer{};
    std::array<Label *, 20> m_correctNumber{};
    std::array<Label *, 20> m_correct{};
};

} // namespace quenzo
