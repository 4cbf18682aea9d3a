#pragma once

#include "platform/twips.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <type_traits>
#include <utility>

class QLineEdit;

namespace quenzo {

// Helpers that build a window's controls from its design: places in twips,
// colours and fonts as designed, and each control named as the design names it.

// Creates a control of type W from args on parent, named objectName, at a
// design rectangle in twips (left, top, width, height). A push button keeps the
// system's colours; an OptionButton shorter than the style's circle is given
// the circle's height, centred on its design place (see keepIndicatorWhole).
template <typename W, typename... Args>
W *makeControl(QWidget *parent, const char *objectName, int left, int top, int width, int height,
               Args &&...args);

// Gives a widget a solid background colour. The controls on it take that
// colour as their own background, except those that keep the system's colours.
void setBackColor(QWidget *widget, const QColor &color);
// Keeps the system's colours on a control, whatever colours its window or
// container are given: push buttons and menu bars look as the system draws them.
void keepSystemColors(QWidget *control);
// Gives a widget a text colour.
void setForeColor(QWidget *widget, const QColor &color);
// The program's design font ("MS Sans Serif" in the designs): a narrow system
// sans-serif font at the given size, bold when asked.
QFont designFont(double pointSize, bool bold);
// Gives a control the toolkit's default font, whatever font its container has:
// a box in a frame of the design font keeps the font of a box on the window.
void useDefaultFont(QWidget *control);

// Lets a text box keep a text of any length, written, typed or pasted, beyond
// the line edit's usual limit of 32767 characters.
void allowAnyLength(QLineEdit *box);
// A key pressed with Alt or Meta (the Super key) never types into a text box or
// an editable combo box. Alt+letter is a button's access key: when no button
// takes it (the button is disabled, or no caption has that letter) the box
// would type the letter, and a Meta key would type one too. Keys that type no
// character still reach the box, and so do characters typed with AltGr, which
// X11 reports as the group switch and Windows as Ctrl+Alt.
void typeNothingWithAltOrMeta(QWidget *box);

// A label that shows its text as plain text, never as markup.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(const QString &caption = {}, QWidget *parent = nullptr);
};

// An option button of a group: choosing one clears the others of its group.
// Unlike a plain radio button, the program can also clear the chosen one, so
// that no option of the group is chosen.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(const QString &caption = {}, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool chosen);

    // Gives an option shorter than the style's circle the circle's height,
    // centred on the place it has, so that the circle is drawn whole.
    void keepIndicatorWhole();

signals:
    // The option's Click event: the option became chosen, by the user or by the
    // program. Named apart from QAbstractButton::click(), which chooses it.
    void clickEvent();

protected:
    // A caption too wide for the button wraps onto further lines, as far as
    // the button's height allows.
    void paintEvent(QPaintEvent *event) override;
};

// A check box with three values: 0 cleared, 1 ticked, 2 dimmed (which only the
// program can set). A click of the user clears a ticked or dimmed box and ticks
// a cleared one.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption = {}, QWidget *parent = nullptr);

    int value() const;
    // Sets the value; any value other than 0, 1 and 2 is a run-time error.
    void setValue(int value);

signals:
    // The box's Click event: its value changed, by the user or by the program.
    // Named apart from QAbstractButton::click(), which ticks or clears it.
    void clickEvent();

protected:
    void nextCheckState() override;
};

// A rectangle drawn behind other controls: filled with a colour, or an outline.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    void setFillColor(const QColor &color)
    {
        m_fill = color;
        update();
    }
    void setBorderColor(const QColor &color)
    {
        m_border = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill; // invalid: not filled
    QColor m_border = Qt::black;
};

// A frame that groups controls under a caption. The caption sits on the frame's
// top border, which passes through the middle of its text; the controls' places
// are measured from the frame's outer top left corner.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption = {}, QWidget *parent = nullptr);

    // The height of the top border line, in pixels from the frame's top.
    int borderTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws the raised border of a fixed dialog around a window without a title
// bar, which the window manager leaves without any border. The window grows by
// the border on every side and its controls move in by as much, so the client
// area keeps its design size and the controls their design places.
void addDialogFrame(QWidget *window);

template <typename W, typename... Args>
W *makeControl(QWidget *parent, const char *objectName, int left, int top, int width, int height,
               Args &&...args)
{
    auto *control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(objectName));
    twips::place(control, left, top, width, height);
    if constexpr (std::is_base_of_v<QPushButton, W>)
        keepSystemColors(control);
    if constexpr (std::is_base_of_v<OptionButton, W>)
        control->keepIndicatorWhole();
    return control;
}

} // namespace quenzo
