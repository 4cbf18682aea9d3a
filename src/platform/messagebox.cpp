#include "platform/messagebox.h"

#include "platform/minimise.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <utility>

namespace quenzo {

namespace {

// A modal box that comes straight back when the window manager minimises it:
// hidden, it would keep every other window of the program from taking input.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        restoreIfMinimised(*this, *event);
    }
};

MessageHook &messageHook()
{
    static MessageHook hook;
    return hook;
}
// The width a title needs in the window manager's title bar: its text in a bold
// title font, with room for the window's icon and three buttons, each about
// twice as wide as the font is high, and for the bar's borders.
int titleBarWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

// Keeps the box at least as wide as its title needs. The box sizes itself from
// its layout whenever it is shown, so the width goes into the layout.
void fitTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void showMessage(const QString &text, const QString &title)
{
    if (const MessageHook &hook = messageHook()) {
        hook(text, title);
        return;
    }
    MessageBox box(QMessageBox::NoIcon, title.isEmpty() ? QApplication::applicationName() : title,
                   text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    fitTitle(box);
    box.exec();
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

} // namespace quenzo
