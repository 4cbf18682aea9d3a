#pragma once

#include "platform/form.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace quenzo::test {

struct Message
{
    QString text;
    QString title;
};

// A clean program for one test: no window loaded, a fresh practice state and
// menu references, an empty settings file of its own, the data folder and the
// machine key store pointed at the source tree's assets (or a copy the test may
// change), messages collected instead of shown, and the end of the program
// recorded instead of quitting. While it lives, a critical message fails the
// running test (a fault the program logged, such as an unexpected exception that
// a trap caught), unless the test expects it with expectCritical.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    // The messages shown so far, oldest first.
    const QList<Message> &messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }

    // How many times the program was ended.
    int programEnds() const { return m_programEnds; }

    // The settings file of this test.
    QString settingsFile() const;

    // Copies the assets into a folder of this test and points the data folder
    // there, so the test may remove or change files. Returns that folder.
    QString useCopyOfAssets();

    // The next critical message that matches is expected: it neither shows nor
    // fails the test, and the test fails if it does not come (QTest::ignoreMessage).
    static void expectCritical(const QRegularExpression &pattern);

    // A folder of this test's own.
    QString folder() const { return m_dir.path(); }

    // Runs the queued work of the event loop (the deferred end-of-handler steps
    // and destruction of unloaded windows), without waiting.
    static void processEvents();

private:
    friend class RealMessageBoxes;
    void collectMessages();

    QTemporaryDir m_dir;
    QList<Message> m_messages;
    int m_programEnds = 0;
};

// While it lives, messages are shown in real modal boxes, as for the user, each
// answered with the Return key once it is up; the environment still lists them.
// A box runs its own nested event loop until it is answered. whileUp, if given,
// runs once inside the first box's loop, before that box is answered, as a timer
// of the program would.
class RealMessageBoxes
{
public:
    explicit RealMessageBoxes(TestEnvironment &env, std::function<void()> whileUp = {});
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;

private:
    TestEnvironment &m_env;
    std::function<void()> m_whileUp;
    QTimer m_answer;
};

// Runs an action as the program runs a handler: from inside a running event loop,
// which goes on until the action has returned and the work it queued is done.
void runInEventLoop(const std::function<void()> &action);

// Makes a shown window the active one, as the user's click makes it, so that
// its controls' keys and the buttons' access keys reach it.
void activate(QWidget &window);

// Whether the window of class T is loaded and on the screen. Asking loads nothing.
template <typename T>
bool isShown()
{
    const T *window = form<T>.loaded();
    return window != nullptr && window->isVisible();
}

// Stores the value of a setting in the settings file; the test fails if it cannot.
void storeSetting(const QString &key, const QString &value);
// The text of a setting in the settings file, or a null string when it was never
// written there.
QString storedSetting(const QString &key);

} // namespace quenzo::test
