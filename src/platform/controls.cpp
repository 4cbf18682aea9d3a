#include "platform/controls.h"

#include "platform/runtimeerror.h"
#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <limits>

namespace quenzo {

void setBackColor(QWidget *widget, const QColor &color)
{
    // Only the widget's own background roles, the window role and the role it
    // fills its background with (the button role for option buttons and check
    // boxes). A window's button role stays the system's, so that the buttons
    // and drop-down boxes on it keep their own colour.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(widget->backgroundRole(), color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void keepSystemColors(QWidget *control)
{
    // A colour that a widget's palette does not set comes from its parent; so
    // every role of every group is set on the control itself.
    const QPalette system = QApplication::palette(control);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(colorGroup, colorRole, system.brush(colorGroup, colorRole));
        }
    }
    control->setPalette(palette);
}

void setForeColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QFont designFont(double pointSize, bool bold)
{
    // The windows were drawn for a narrow sans-serif font; of the system's fonts,
    // the Arial-metric ones keep the captions within their design widths.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QApplication::font().family()});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void useDefaultFont(QWidget *control)
{
    // A font that leaves some of its properties unset takes them from the
    // container's font; the default font is set with all of them.
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    control->setFont(font);
}

void allowAnyLength(QLineEdit *box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
}

namespace {

// Whether a key would type a character although Alt or Meta is held.
bool typesWithAltOrMeta(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    if (!(held & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // AltGr: the group switch of X11, or Ctrl+Alt on Windows.
    if (held & Qt::GroupSwitchModifier)
        return false;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    if ((held & (ctrlAlt | Qt::MetaModifier)) == ctrlAlt)
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint();
}

// Swallows the keys of its box that would type with Alt or Meta held. Only the
// key press is kept back: the access keys of the buttons act before it.
class AltOrMetaTypesNothing : public QObject
{
public:
    explicit AltOrMetaTypesNothing(QWidget *box)
        : QObject(box)
    {
        box->installEventFilter(this);
        // An editable combo box passes its keys to its line edit, which may
        // also be sent keys of its own.
        if (const auto *combo = qobject_cast<const QComboBox *>(box); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress
               && typesWithAltOrMeta(*static_cast<const QKeyEvent *>(event));
    }
};

} // namespace

void typeNothingWithAltOrMeta(QWidget *box)
{
    new AltOrMetaTypesNothing(box);
}

Label::Label(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            emit clickEvent();
    });
}

void OptionButton::setValue(bool chosen)
{
    if (chosen == isChecked())
        return;
    if (chosen) {
        setChecked(true);
        return;
    }
    // A chosen radio button of a group will not clear itself.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::keepIndicatorWhole()
{
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    if (height() < indicator)
        setGeometry(x(), y() - (indicator - height()) / 2, width(), indicator);
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    if (fontMetrics().horizontalAdvance(text()) + iconSize().width() < width() - 24) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea,
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(
            textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { emit clickEvent(); });
}

int CheckBox::value() const
{
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void CheckBox::setValue(int value)
{
    switch (value) {
    case 0:
        setCheckState(Qt::Unchecked);
        break;
    case 1:
        setCheckState(Qt::Checked);
        break;
    case 2:
        setCheckState(Qt::PartiallyChecked);
        break;
    default:
        throw RuntimeError("invalid property value");
    }
}

void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fill.isValid())
        painter.fillRect(rect(), m_fill);
    painter.setPen(m_border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

int Frame::borderTop() const
{
    return fontMetrics().height() / 2;
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int top = borderTop();
    // The etched border: a dark line with a light one just inside it.
    qDrawShadeRect(&painter, 0, top, width(), height() - top, palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    // The caption interrupts the top line, on the frame's own background.
    const QFontMetrics metrics = fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QSize textSize = metrics.size(flags, title());
    const int indent = metrics.averageCharWidth();
    const QRect caption(indent, 0, std::min(textSize.width(), width() - 2 * indent),
                        textSize.height());
    painter.fillRect(caption.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, flags, title());
}

namespace {

// The thickness of a fixed dialog's border: 45 twips, 3 pixels at 96 dots per
// inch, and never thinner than that.
int dialogFrameThickness()
{
    return std::max(twips::toPixelsX(45), 3);
}

// Paints a raised dialog border along the edges of its window, above the
// window's controls, which it leaves to the mouse.
class DialogBorder : public QWidget
{
public:
    explicit DialogBorder(QWidget *window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QPalette system = QApplication::palette();
        const QRect edges = rect();
        const int thickness = dialogFrameThickness();
        // The face of the border, then its two raised edges on the outside.
        painter.setPen(Qt::NoPen);
        painter.setBrush(system.color(QPalette::Button));
        const QRegion face =
            QRegion(edges) - QRegion(edges.adjusted(thickness, thickness, -thickness, -thickness));
        painter.setClipRegion(face);
        painter.drawRect(edges);
        qDrawWinPanel(&painter, edges, system, false);
    }
};

} // namespace

void addDialogFrame(QWidget *window)
{
    const int thickness = dialogFrameThickness();
    const QPoint inward(thickness, thickness);
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->move(control->pos() + inward);
    const QSize outer = window->size() + QSize(2 * thickness, 2 * thickness);
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(outer);
    else
        window->resize(outer);
    auto *border = new DialogBorder(window);
    border->raise();
}

} // namespace quenzo
