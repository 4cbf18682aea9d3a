#pragma once

#include "model/practice.h"
#include "platform/form.h"

#include <array>

class QFrame;
class QPushButton;

namespace quenzo {

class Label;
class Shape;
struct PracticeGroup;

// The all-at-once presentation window: the whole list of the chosen practice in
// 10, 15 or 20 numbered rows, for as long as the user wants to look at it. Ok
// goes on to the recall window, Cancel back to the menu.
// Its object name is FrmMemExercise.
class ListWindow : public Form
{
    Q_OBJECT

public:
    ListWindow();

    // The buttons.
    void okClick();
    void cancelClick();

    // Row k, k from 1 to 20: its number picture (Picture1 .. Picture20), its
    // number label (Label2 .. Label11, lbl11 .. lbl20) and its item label (lblone
    // .. lbltwenty).
    QFrame *numberPicture(int k) const { return m_rows.at(k - 1).picture; }
    Label *numberLabel(int k) const { return m_rows.at(k - 1).number; }
    Label *itemLabel(int k) const { return m_rows.at(k - 1).item; }

    Shape *sheetShape = nullptr;         // Shape1
    Label *instructionLabel = nullptr;   // Label1
    QPushButton *okButton = nullptr;     // Command1
    QPushButton *cancelButton = nullptr; // Command3

protected:
    void loadEvent() override;
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;

private:
    struct Row
    {
        QFrame *picture = nullptr;
        Label *number = nullptr;
        Label *item = nullptr;
    };
    std::array<Row, 20> m_rows{};

    // Writes the list of TestID into the item labels when it is one of the
    // group's practices and was chosen to be shown all at once.
    void showList(const PracticeGroup &group);
    // Shows the rows beyond the first ten, as far as the chosen level's item count.
    void showLevelRows();
    void showRows(int first, int last);
};

} // namespace quenzo
