#pragma once

#include "platform/form.h"

#include <cstdint>
#include <span>
#include <string_view>

class QPushButton;

namespace quenzo {

class Label;
class Shape;
class Timer;

// The timed presentation window: shows the items of the chosen practice one or
// two at a time, one step per tick of its timer, in the white box. Ok goes on
// to recall, Reset starts the list again, Cancel returns to the menu.
//
// The window keeps no counter: the caption of Label1 is the position in the
// list, and each tick finds the next step by comparing it with the list.
class frmtimed : public Form
{
    Q_OBJECT

public:
    frmtimed();

    // The buttons, and the tick of Timer1.
    void okClick();
    void resetClick();
    void cancelClick();
    void timerTick();

    // Hands one tick to the display procedure of the level and category chosen
    // in the menu.
    void DisplayNext();
    // Display procedure of the Intermediate Letters, Numbers and Alphanumeric
    // Characters practices.
    void DisplayTest4();

    Label *Label3 = nullptr;
    Shape *Shape1 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdCancel = nullptr;
    Timer *Timer1 = nullptr;

protected:
    void loadEvent() override;
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;

private:
    // The display procedures, one for each group of categories of a level.
    void TimedNovice1();
    void TimedNovice2();
    void TimedNovice3();
    void TimedIntermediate2();
    void TimedIntermediate3();
    void TimedAdvanced1();
    void TimedAdvanced2();
    void TimedAdvanced3();

    // The display procedures, in the order in which DisplayNext tries them.
    enum class Display : std::uint8_t {
        Novice1, Novice2, Novice3, Test4, Intermediate2, Intermediate3,
        Advanced1, Advanced2, Advanced3
    };
    // The one rule behind every display procedure: when TestID names one of
    // the procedure's practices and that practice's one-item or two-item flag
    // is set, one step through its list.
    void displayStep(Display display);
    void stepThrough(std::span<const std::string_view> items, int itemsPerTick);
};

// The timer of the timed window that is loaded at that moment, loading the
// window hidden when it is not.
Timer &TimedTimer();

} // namespace quenzo
