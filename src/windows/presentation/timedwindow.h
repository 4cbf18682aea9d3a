#pragma once

#include "model/practice.h"
#include "platform/form.h"

#include <span>
#include <string_view>

class QPushButton;

namespace quenzo {

class Label;
class Shape;
class Timer;
struct PracticeGroup;

// The timed presentation window: shows the items of the chosen practice one or
// two at a time, one step per tick of its timer, in the white box. Ok goes on
// to recall, Reset starts the list again, Cancel returns to the menu.
//
// The window keeps no counter: the caption of the first item label is the
// position in the list, and each tick finds the next step by comparing it with
// the list.
// Its object name is frmtimed.
class TimedWindow : public Form
{
    Q_OBJECT

public:
    TimedWindow();

    // The buttons, and the tick of the show timer.
    void okClick();
    void resetClick();
    void cancelClick();
    void timerTick();

    Label *instructionLabel = nullptr;   // Label3
    Shape *itemBoxShape = nullptr;       // Shape1
    Label *firstItemLabel = nullptr;     // Label1
    Label *secondItemLabel = nullptr;    // Label2
    QPushButton *okButton = nullptr;     // cmdOk
    QPushButton *resetButton = nullptr;  // cmdReset
    QPushButton *cancelButton = nullptr; // cmdCancel
    Timer *showTimer = nullptr;          // Timer1

protected:
    void loadEvent() override;
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;

private:
    // The one rule behind every display procedure: when TestID names one of the
    // practices of the procedure's group and that practice's one-item or
    // two-item flag is set, one step through its list.
    void displayStep(const PracticeGroup &group);
    void stepThrough(std::span<const std::string_view> items, int itemsPerTick);
};

// The timer of the timed window that is loaded at that moment, loading the
// window hidden when it is not.
Timer &timedTimer();

} // namespace quenzo
