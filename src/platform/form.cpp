#include "platform/form.h"

#include "platform/timer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace quenzo {

namespace {

struct FormListState
{
    QList<QPointer<Form>> forms;
    bool ending = false;
    bool visibilityCheckPending = false;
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
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void Form::keyDownEvent(int, Qt::KeyboardModifiers) {}

bool Form::isShiftAlone(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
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
        endSilentlyOnError([&] { keyDownEvent(event->key(), event->modifiers()); });
    QWidget::keyPressEvent(event);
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
    form->loadEvent();
}

void Forms::unload(Form *form)
{
    if (form == nullptr || !form->m_loaded || form->m_unloading)
        return;
    form->m_unloading = true;
    endSilentlyOnError([form] { form->unloadEvent(); });
    form->m_loaded = false;
    state().forms.removeAll(form);
    // The window's timers go with it: no tick of an unloaded window comes.
    for (Timer *timer : form->findChildren<Timer *>())
        timer->setEnabled(false);
    form->hide();
    // The handler that asked for the unload may still be running inside this
    // window: it is destroyed once control is back in the event loop.
    form->deleteLater();

    // Once the handler that unloaded the window has returned, a program with no
    // visible window left ends.
    if (!state().visibilityCheckPending && !state().ending) {
        state().visibilityCheckPending = true;
        QTimer::singleShot(0, qApp, &Forms::endIfNoWindowVisible);
    }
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
    s.ending = false;
    s.visibilityCheckPending = false;
    s.endProgram = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Forms::endIfNoWindowVisible()
{
    FormListState &s = state();
    s.visibilityCheckPending = false;
    if (s.ending)
        return;
    const QList<Form *> forms = loaded();
    const bool anyVisible = std::any_of(forms.begin(), forms.end(),
                                        [](const Form *form) { return form->isVisible(); });
    if (!anyVisible)
        unloadAll();
}

} // namespace quenzo
