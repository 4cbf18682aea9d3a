#pragma once

#include "platform/form.h"

#include <array>

class QFrame;
class QPushButton;

namespace quenzo {

class Label;
class Shape;

// The all-at-once presentation window: the whole list of the chosen practice in
// 10, 15 or 20 numbered rows, for as long as the user wants to look at it. Ok
// goes on to the recall window, Cancel back to the menu.
class FrmMemExercise : public Form
{
    Q_OBJECT

public:
    FrmMemExercise();

    // The display procedures: each serves the practices of a group of categories
    // of one level and writes the list of TestID into the item labels when that
    // practice was chosen to be shown all at once.
    void DisplayNovice1();
    void DisplayNovice2();
    void DisplayTest3();
    void DisplayAdvanced1();
    void DisplayAdvanced2();

    // Shows rows 11 to 15 above Novice and rows 16 to 20 at Advanced.
    void Selectlevel();

    // The buttons.
    void okClick();
    void cancelClick();

    // Row k, k from 1 to 20: its number box (Picture1 .. Picture20), its number
    // label (Label2 .. Label11, lbl11 .. lbl20) and its item label (lblone ..
    // lbltwenty).
    QFrame *Picture(int k) const { return m_rows.at(k - 1).box; }
    Label *numberLabel(int k) const { return m_rows.at(k - 1).number; }
    Label *itemLabel(int k) const { return m_rows.at(k - 1).item; }

    Shape *Shape1 = nullptr;
    Label *Label1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void loadEvent() override;
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;

private:
    struct Row
    {
        QFrame *box = nullptr;
        Label *number = nullptr;
        Label *item = nullptr;
    };
    std::array<Row, 20> m_rows{};

    void showList(int group);
    void showRows(int first, int last);
};

} // namespace quenzo
