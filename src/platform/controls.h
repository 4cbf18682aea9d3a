#pragma once

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace quenzo {

// Helpers that build a window's controls from its design: places in twips,
// colours and fonts as designed, and each control named as the design names it.

// Creates a control of type W on parent, named objectName, at a design
// rectangle in twips (left, top, width, height).
template <typename W, typename... Args>
W *makeControl(QWidget *parent, const char *objectName, int left, int top, int width, int height,
               Args &&...args);

void placeTwips(QWidget *control, int left, int top, int width, int height);

// Gives a widget a solid background colour.
void setBackColor(QWidget *widget, const QColor &color);
// Gives a widget a text colour.
void setForeColor(QWidget *widget, const QColor &color);
// The program's design font ("MS Sans Serif" in the designs): a narrow system
// sans-serif font at the given size, bold when asked.
QFont designFont(double pointSize, bool bold);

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

signals:
    // The option became chosen, by the user or by the program.
    void click();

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
    // The value changed, by the user or by the program.
    void click();

protected:
    void nextCheckState() override;
};

// A rectangle drawn behind other controls: filled with a colour, or an outline.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    void setFillColor(const QColor &color) { m_fill = color; update(); }
    void setBorderColor(const QColor &color) { m_border = color; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;          // invalid: not filled
    QColor m_border = Qt::black;
};

template <typename W, typename... Args>
W *makeControl(QWidget *parent, const char *objectName, int left, int top, int width, int height,
               Args &&...args)
{
    auto *control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(objectName));
    placeTwips(control, left, top, width, height);
    return control;
}

} // namespace quenzo
