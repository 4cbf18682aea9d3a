#pragma once

#include "model/practice.h"
#include "platform/form.h"
#include "platform/helpviewer.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quenzo {

class Label;
class OptionButton;
class Shape;

// The menu, where name, age, level, practice style, category and practice
// number are chosen. Its choices are restored when it loads and saved when it
// unloads; Ok selects the practice and opens its presentation window.
// Its object name is frmMenu.
class MenuWindow : public Form
{
    Q_OBJECT

public:
    MenuWindow();

    // Gives the timed window's timer the interval of the chosen style's seconds.
    // Reads the choices through the menu references, so it also works while the
    // menu is closed: MenuWindow::timeControl().
    static void timeControl();

    // The option of a level, practice style or category.
    OptionButton *levelOption(Level level) const;
    OptionButton *styleOption(Style style) const;
    OptionButton *categoryOption(Category category) const;

    CommonDialog helpDialog;                    // CommonDialog1
    Shape *panelShape = nullptr;                // Shape1
    Label *instructionLabel = nullptr;          // Label3
    QGroupBox *personalGroup = nullptr;         // Frame5
    Label *nameCaption = nullptr;               // Label1
    Label *ageCaption = nullptr;                // Label2
    QLineEdit *nameBox = nullptr;               // Text1
    QComboBox *ageBox = nullptr;                // Combo1
    QGroupBox *levelGroup = nullptr;            // Frame1
    OptionButton *noviceOption = nullptr;       // OptNov
    OptionButton *intermediateOption = nullptr; // OptInt
    OptionButton *advancedOption = nullptr;     // OptAdv
    QGroupBox *styleGroup = nullptr;            // Frame2
    OptionButton *allAtOnceOption = nullptr;    // OptAll
    OptionButton *oneItemOption = nullptr;      // OptOne
    QComboBox *oneItemSecondsBox = nullptr;     // Combo3
    OptionButton *twoItemsOption = nullptr;     // opttwo
    QComboBox *twoItemsSecondsBox = nullptr;    // Combo4
    QGroupBox *practiceNumberGroup = nullptr;   // Frame4
    QComboBox *practiceNumberBox = nullptr;     // Combo2
    QGroupBox *categoryGroup = nullptr;         // Frame3
    OptionButton *lettersOption = nullptr;      // OptLet
    OptionButton *numbersOption = nullptr;      // OptNum
    OptionButton *alphanumericOption = nullptr; // OptAlph
    OptionButton *usCitiesOption = nullptr;     // OptCit
    OptionButton *usStatesOption = nullptr;     // OptState
    OptionButton *worldCitiesOption = nullptr;  // OptWorld
    OptionButton *countriesOption = nullptr;    // OptCount
    OptionButton *telephoneOption = nullptr;    // OptTel
    OptionButton *peopleOption = nullptr;       // OptMan
    QPushButton *okButton = nullptr;            // Command1
    QPushButton *quitButton = nullptr;          // Command2
    QPushButton *helpButton = nullptr;          // Command3

protected:
    void loadEvent() override;
    void unloadEvent() override;
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;

private:
    // The buttons.
    void okClick();
    void quitClick();
    void helpClick();

    // Binds the references to the menu's controls, then loads the timed window,
    // hidden, when it is not loaded.
    void bindMenu();
    // Selects the chosen practice, closes the menu and opens the presentation
    // window of the chosen style.
    void selectAndOpenTest();

    // Sets the practice-number list from the level.
    void fillPracticeNumberList();
    void practiceNumberCheck();
    void secondsCheck(QComboBox *box);
    // Keeps the words "second" and "seconds" of the timed styles in step with
    // their seconds.
    void changeSecondsWords();
};

} // namespace quenzo
