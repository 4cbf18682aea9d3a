#pragma once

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
class frmMenu : public Form
{
    Q_OBJECT

public:
    frmMenu();

    // Test selectors of the menu.
    void Checktest2();
    void Checktest3();
    // Closes the menu and opens the presentation window of the chosen style.
    void Showtest();
    // Keeps the words "second" and "seconds" of the timed styles in step with
    // their seconds.
    void ChangeWord();
    // Gives the timed window's timer the interval of the chosen style's seconds.
    // Reads the choices through the menu references, so it also works while the
    // menu is closed: frmMenu::TimeControl().
    static void TimeControl();
    // Sets the practice-number list from the level.
    void GetComboInfo();

    // The buttons.
    void okClick();
    void quitClick();
    void helpClick();

    CommonDialog CommonDialog1;
    Shape *Shape1 = nullptr;
    Label *Label3 = nullptr;
    QGroupBox *Frame5 = nullptr;
    Label *Label1 = nullptr;
    Label *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    OptionButton *OptNov = nullptr;
    OptionButton *OptInt = nullptr;
    OptionButton *OptAdv = nullptr;
    QGroupBox *Frame2 = nullptr;
    OptionButton *OptAll = nullptr;
    OptionButton *OptOne = nullptr;
    QComboBox *Combo3 = nullptr;
    OptionButton *opttwo = nullptr;
    QComboBox *Combo4 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QComboBox *Combo2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    OptionButton *OptLet = nullptr;
    OptionButton *OptNum = nullptr;
    OptionButton *OptAlph = nullptr;
    OptionButton *OptCit = nullptr;
    OptionButton *OptState = nullptr;
    OptionButton *OptWorld = nullptr;
    OptionButton *OptCount = nullptr;
    OptionButton *OptTel = nullptr;
    OptionButton *OptMan = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

protected:
    void loadEvent() override;
    void unloadEvent() override;
    void keyDownEvent(int key, Qt::KeyboardModifiers modifiers) override;

private:
    // Binds the references to the menu's controls and the timed window's timer;
    // loads the timed window hidden when it is not loaded.
    void BindMenu();
    void Selecttest();
    void Checktest1();
    void Checktest4();
    void Opentest();

    void restoreChoices();
    void saveChoices();
    void practiceNumberCheck();
    void secondsCheck(QComboBox *box, const QString &key);

    // The settings key of each choice, with its control.
    struct StoredChoice
    {
        const char *key;
        QWidget *control;
    };
    QList<StoredChoice> storedChoices() const;
};

} // namespace quenzo
