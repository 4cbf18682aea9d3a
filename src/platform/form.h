#pragma once

#include "platform/runtimeerror.h"

#include <QPointer>
#include <QWidget>

#include <concepts>
#include <functional>
#include <utility>

namespace quenzo {

// One window of the program. A window is created in its design state and then
// loaded: it joins the list of loaded windows and its load steps run. It stays
// loaded, shown or hidden, until it is unloaded: its unload steps run, it is
// hidden and it leaves the list. It is destroyed only once no code that uses it
// is running any more (see FormInUse) and control is back in the event loop. The
// next load of the same window starts again from its design state.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    bool isLoaded() const { return m_loaded; }

    // Displays the window (modeless) and brings it to the front.
    void display();

protected:
    // The window's load steps; run once per load, before the window is displayed.
    virtual void loadEvent() {}
    // The window's unload steps; run once per unload, before the window goes.
    virtual void unloadEvent() {}
    // A key pressed while the window itself, not one of its controls, has the
    // focus. The window does not preview its controls' keys.
    virtual void keyDownEvent(int key, Qt::KeyboardModifiers modifiers);

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A window the window manager minimises comes straight back.
    void changeEvent(QEvent *event) override;

    // True for a key pressed with Shift alone (no Ctrl, no Alt).
    static bool isShiftAlone(Qt::KeyboardModifiers modifiers);

private:
    friend class Forms;
    friend class FormInUse;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    // Unloaded: the window goes once nothing uses it any more.
    bool m_unloaded = false;
    // How many of the window's load, unload and handlers are running.
    int m_users = 0;
};

// Marks a window as in use for as long as it lives: by its load, its unload or
// one of its handlers. The code in that scope may wait for a nested event loop
// (a message box's, for one) in which a timer or another handler unloads the
// window; the window is then found unloaded, not freed, and is destroyed only
// once the last scope that uses it has ended.
class FormInUse
{
public:
    explicit FormInUse(Form &form);
    ~FormInUse();
    FormInUse(const FormInUse &) = delete;
    FormInUse &operator=(const FormInUse &) = delete;

private:
    QPointer<Form> m_form;
};

// Runs a body of code as one of the window's handlers: under the error trap
// (endSilentlyOnError), with the window in use until the body has returned.
template <typename Body>
void runAsHandler(Form &form, Body &&body)
{
    const FormInUse inUse(form);
    endSilentlyOnError(std::forward<Body>(body));
}

// The handler of a window for a signal, as trapped() gives it, with the window
// in use while the handler runs. Chosen over the general trapped() for windows.
template <class Obj, class... Args>
requires std::derived_from<Obj, Form>
auto trapped(Obj *obj, void (Obj::*handler)(Args...))
{
    return [obj, handler](Args... args) {
        runAsHandler(*obj, [&] { (obj->*handler)(std::forward<Args>(args)...); });
    };
}

// The program's list of loaded windows, in load order, hidden ones included, and
// the end of the program.
class Forms
{
public:
    static QList<Form *> loaded();

    // Loads a window that was just created in its design state. Its load steps
    // run here; a run-time error in them reaches the caller, with the window loaded.
    static void load(Form *form);
    // Unloads a loaded window; a window that is not loaded is left alone.
    static void unload(Form *form);

    // Unloads every loaded window, the most recently loaded first, then ends the
    // program. No window can be loaded from then on.
    static void unloadAll();

    // Whether the program is ending: loading a window is then refused.
    static bool isEnding();

    // What ending the program does; by default the application's event loop quits.
    static void setProgramEndHandler(std::function<void()> handler);

    // Puts the list back to its start state: no window loaded, not ending, and
    // the default end handler. For tests.
    static void resetForTesting();

private:
    // Ends a program that has no visible window left, once the handler that
    // unloaded a window has returned to its event loop.
    static void checkVisibilityLater();
    static void endIfNoWindowVisible();
};

// The one instance of a window class that the program addresses by name. Only
// load() and show() load the window; loaded() and isLoaded() look at it and
// load nothing. A loaded window is reached as it is, with the contents it has.
template <typename T>
class FormSlot
{
public:
    // The loaded window, or nullptr when it is not loaded.
    T *loaded() const { return m_form && m_form->isLoaded() ? m_form.data() : nullptr; }
    bool isLoaded() const { return loaded() != nullptr; }

    // The loaded window. When it is not loaded, a new one is made from the
    // arguments and loaded, hidden; its load steps run here. A window that is
    // loaded already is returned as it is, and the arguments are not used.
    template <typename... Args>
    T &load(Args &&...args)
    {
        if (T *window = loaded())
            return *window;
        if (Forms::isEnding())
            throw RuntimeError("windows cannot be loaded while the program ends");
        const QPointer<T> window = new T(std::forward<Args>(args)...);
        m_form = window;
        Forms::load(window);
        // A window unloaded while it loaded is gone: nothing goes on with it.
        if (!window || !window->isLoaded())
            throw RuntimeError("the window was unloaded while it loaded");
        return *window;
    }

    // Shows the window, loading it first, from the arguments, when it is not
    // loaded.
    template <typename... Args>
    T &show(Args &&...args)
    {
        T &window = load(std::forward<Args>(args)...);
        window.display();
        return window;
    }

    // Unloads the window if it is loaded.
    void unload()
    {
        if (T *window = loaded())
            Forms::unload(window);
    }

private:
    QPointer<T> m_form;
};

// The window of class T, as the program names it: form<MenuWindow>.show(),
// form<TimedWindow>.load().showTimer (loads the window when it is not loaded),
// form<DetailsWindow>.loaded() (nullptr when it is not loaded).
template <typename T>
inline FormSlot<T> form{};

} // namespace quenzo
