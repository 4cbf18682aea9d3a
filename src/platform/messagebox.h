#pragma once

#include <QString>

#include <functional>

namespace quenzo {

// Shows a modal message with its text, its title and an OK button, no icon, and
// returns once the user has closed it. An empty title shows the program's title.
void showMessage(const QString &text, const QString &title = {});

// Lets tests see the messages instead of the user: while a hook is set, every
// message goes to it and no box is shown. Pass nullptr to show boxes again.
using MessageHook = std::function<void(const QString &text, const QString &title)>;
void setMessageHook(MessageHook hook);

} // namespace quenzo
