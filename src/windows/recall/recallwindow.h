#pragma once

#include "platform/form.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace quenzo {

class Label;
class Shape;
class Timer;

// The recall window: the user types the memorised items back, one per answer
// box, while the clock runs. Each change of a box converts its case by category
// and, when the entry is complete, moves the focus to the next box. Check Test
// hands the answers to the review window; Clear empties the boxes; Quit returns
// to the menu; Go Back shows the presentation of the practice again.
// Its object name is frmmemtest.
class RecallWindow : public Form
{
    Q_OBJECT

public:
    RecallWindow();

    // The buttons: Check Test, Clear, Quit, Go Back.
    void checkTestClick();
    void clearClick();
    void quitClick();
    void goBackClick();

    // The change of answer box n (1 to 20): the typing pipeline.
    void answerChange(int n);
    // A tick of the clock's timer.
    void clockTick();

    // The texts of the answer boxes 1 .. 20, at index 0 .. 19.
    QStringList answers() const;

    // Answer box k and its number label, k from 1 to 20.
    QLineEdit *answerBox(int k) const { return m_text.at(k - 1); }    // Text<k>
    Label *answerNumberLabel(int k) const { return m_lbl.at(k - 1); } // lbl<k>

    Shape *backgroundShape = nullptr;       // Shape1
    Label *instructionLabel = nullptr;      // Label1
    Label *clockCaption = nullptr;          // Label23
    Label *clockLabel = nullptr;            // Label22, the clock, mm:ss
    QPushButton *goBackButton = nullptr;    // Command4
    QPushButton *checkTestButton = nullptr; // Command1
    QPushButton *clearButton = nullptr;     // Command2
    QPushButton *quitButton = nullptr;      // Command3
    Timer *clockTimer = nullptr;            // Timer1

    // The box whose text changed last and its number (none and 0 before any
    // change); the length the last checks measured.
    QLineEdit *currentBox() const { return m_currentBox; }
    std::int16_t boxNumber() const { return m_boxNumber; }
    std::int32_t entryLength() const { return m_entryLength; }

protected:
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;
    void loadEvent() override;
    void showEvent(QShowEvent *event) override;

private:
    void showBoxes();
    // Runs the checks of the chosen level and category on the box that changed
    // last; an entry that is complete moves the focus on.
    void checkEntry();
    void nextBox();
    void changeCase();

    std::array<Label *, 20> m_lbl{};
    std::array<QLineEdit *, 20> m_text{};

    // The box whose text changed last and its number, which that change's case
    // conversion and checks work on; the length the checks measured.
    QLineEdit *m_currentBox = nullptr;
    std::int16_t m_boxNumber = 0;
    std::int32_t m_entryLength = 0;
};

} // namespace quenzo
