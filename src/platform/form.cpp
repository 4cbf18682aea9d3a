#include "platform/form.h"

#include "platform/minimise.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace quenzo {

namespace {

struct FormListState
{
    QList<QPointer<Form>> forms;
    bool ending = false;
    // A check found no window visible but one still loading: it is made again
    // once that load is over.
    bool checkAfterLoad = false;
    // Checks made for an earlier start state (see resetForTesting) do nothing.
    int checkGeneration = 0;
    std::function<void()> endProgram;
};

FormListState &state()
{
    static FormListState s;
    return s;
}

void defaultEndProgram()
{
    QCoreApplication::quit();
}

} // namespace

Form::Form(QWidget *parent)
    : QWidget(parent)
{
    // The program decides when it ends (see Forms), not the last window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

Form::~Form()
{
    // A window destroyed by its owner without an unload still leaves the list.
    state().forms.removeAll(this);
}

void Form::display()
{
    // An unloaded window is never shown again; its next load is a new window.
    if (!m_loaded)
        return;
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void Form::keyDownEvent(int, Qt::KeyboardModifiers) {}

bool Form::isShiftAlone(Qt::KeyboardModifiers modifiers)
{
    return (modifiers
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
           == Qt::ShiftModifier;
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title bar's close box unloads the window.
    event->accept();
    Forms::unload(this);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Keys that a control did not take reach the window too; only those pressed
    // while the window itself has the focus count as the window's own.
    const QWidget *focus = focusWidget();
    if (focus == nullptr || focus == this)
        runAsHandler(*this, [&] { keyDownEvent(event->key(), event->modifiers()); });
    QWidget::keyPressEvent(event);
}

FormInUse::FormInUse(Form &form)
    : m_form(&form)
{
    ++form.m_users;
}

FormInUse::~FormInUse()
{
    // The last code that used an unloaded window has returned; the window goes
    // once control is back in the event loop, when its caller is done with it too.
    if (m_form && --m_form->m_users == 0 && m_form->m_unloaded)
        m_form->deleteLater();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    restoreIfMinimised(*this, *event);
}

QList<Form *> Forms::loaded()
{
    QList<Form *> result;
    for (const QPointer<Form> &form : std::as_const(state().forms)) {
        if (form)
            result.append(form.data());
    }
    return result;
}

void Forms::load(Form *form)
{
    Q_ASSERT(form && !form->m_loaded);
    form->m_loaded = true;
    state().forms.append(form);
    form->m_loading = true;
    const FormInUse inUse(*form);
    const auto loadOver = qScopeGuard([form = QPointer<Form>(form)] {
        if (form)
            form->m_loading = false;
        // A check put off while a window loaded is made again; it puts itself
        // off once more while another window is still loading.
        if (std::exchange(state().checkAfterLoad, false))
            checkVisibilityLater();
    });
    form->loadEvent();
}

void Forms::unload(Form *form)
{
    if (form == nullptr || !form->m_loaded || form->m_unloading)
        return;
    form->m_unloading = true;
    // The window is destroyed when the last code that uses it has returned: the
    // unload steps here, or a load or handler of the window further up.
    const FormInUse inUse(*form);
    form->m_unloaded = true;
    endSilentlyOnError([form] { form->unloadEvent(); });
    form->m_loaded = false;
    state().forms.removeAll(form);
    // The window's timers go with it: no tick of an unloaded window comes.
    for (Timer *timer : form->findChildren<Timer *>())
        timer->setEnabled(false);
    form->hide();

    // Once the handler that unloaded the window has returned, a program with no
    // visible window left ends.
    if (!state().ending)
        checkVisibilityLater();
}

void Forms::checkVisibilityLater()
{
    // The check runs when the event loop deletes a stand-in object. Qt delivers
    // a deferred delete only once control is back in the event loop that was
    // running when it was posted, never inside a nested loop started since (a
    // modal message box's, for one): so the check waits until the handler that
    // asked for it has returned, and sleeps, without polling, while that handler
    // waits for a box.
    auto *check = new QObject;
    QObject::connect(check, &QObject::destroyed, [generation = state().checkGeneration] {
        if (generation == state().checkGeneration)
            endIfNoWindowVisible();
    });
    check->deleteLater();
}

void Forms::unloadAll()
{
    FormListState &s = state();
    s.ending = true;
    for (qsizetype i = s.forms.size() - 1; i >= 0; --i) {
        if (i < s.forms.size())
            unload(s.forms.at(i));
    }
    s.forms.clear();
    if (s.endProgram)
        s.endProgram();
    else
        defaultEndProgram();
}

bool Forms::isEnding()
{
    return state().ending;
}

void Forms::setProgramEndHandler(std::function<void()> handler)
{
    state().endProgram = std::move(handler);
}

void Forms::resetForTesting()
{
    FormListState &s = state();
    for (const QPointer<Form> &form : std::as_const(s.forms)) {
        if (form) {
            form->m_loaded = false;
            form->hide();
            form->deleteLater();
        }
    }
    s.forms.clear();
    // Checks still waiting for the event loop are dropped unmade.
    ++s.checkGeneration;
    s.ending = false;
    s.checkAfterLoad = false;
    s.endProgram = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Forms::endIfNoWindowVisible()
{
    FormListState &s = state();
    if (s.ending)
        return;
    const QList<Form *> forms = loaded();
    if (std::any_of(forms.begin(), forms.end(), [](const Form *f) { return f->isVisible(); }))
        return;
    // A window whose load is still running is on its way to being shown (its load
    // may be waiting for a message box); once the load is over, look again.
    if (std::any_of(forms.begin(), forms.end(), [](const Form *f) { return f->m_loading; })) {
        s.checkAfterLoad = true;
        return;
    }
    unloadAll();
}

} // namespace quenzo
