#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace quenzo {

namespace {
MessageHook &messageHook()
{
    static MessageHook hook;
    return hook;
}
} // namespace

void showMessage(const QString &text, const QString &title)
{
    if (const MessageHook &hook = messageHook()) {
        hook(text, title);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon,
                    title.isEmpty() ? QApplication::applicationName() : title,
                    text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

} // namespace quenzo
