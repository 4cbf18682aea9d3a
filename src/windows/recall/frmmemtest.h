#pragma once

#include "platform/form.h"

#include <QString>

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace quenzo {

class Label;
class Shape;
class Timer;
namespace recall {
enum class Check : std::uint8_t;
}

// The recall window: the user types the memorised items back, one per answer
// box, while the clock runs. Each change of a box converts its case by category
// and, when the entry is complete, moves the focus to the next box. Check Test
// hands the answers to the review window; Clear empties the boxes; Quit returns
// to the menu; Go Back shows the presentation of the practice again.
class frmmemtest : public Form
{
    Q_OBJECT

public:
    frmmemtest();

    // The checks of the upper levels, run after each change of an answer box.
    void Checktest4();
    void Checktest3();

    // The buttons: Check Test, Clear, Quit, Go Back.
    void checkTestClick();
    void clearClick();
    void quitClick();
    void goBackClick();

    // The change of answer box n (1 to 20): the typing pipeline.
    void textChange(int n);
    // A tick of the clock's timer.
    void timer1Tick();

    // Answer box k and its number label, k from 1 to 20.
    QLineEdit *Text(int k) const { return m_text.at(k - 1); }
    Label *lbl(int k) const { return m_lbl.at(k - 1); }

    Shape *Shape1 = nullptr;
    Label *Label1 = nullptr;
    Label *Label23 = nullptr;
    Label *Label22 = nullptr; // the clock, mm:ss
    QPushButton *Command4 = nullptr; // Go Back
    QPushButton *Command1 = nullptr; // Check Test
    QPushButton *Command2 = nullptr; // Clear
    QPushButton *Command3 = nullptr; // Quit
    Timer *Timer1 = nullptr;

    // The box whose text changed last and its number; the text the last case
    // conversion produced; the length the last checks measured.
    QLineEdit *CurrentBox = nullptr;
    std::int16_t BoxNumber = 0;
    QString ConvertedText;
    std::int32_t EntryLength = 0;

protected:
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;
    void loadEvent() override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowBoxes();
    void CheckEntry();
    void CheckAdvWorld();
    void CheckIntWorld();
    void CheckNovWorld();
    void CheckNovice();
    void NextBox();
    void ChangeCase();
    void UpdateTime();
    // Runs the steps of one check on the box that changed last.
    void runCheck(recall::Check check);

    std::array<Label *, 20> m_lbl{};
    std::array<QLineEdit *, 20> m_text{};
};

} // namespace quenzo
