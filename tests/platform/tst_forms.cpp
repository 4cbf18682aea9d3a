#include "platform/form.h"
#include "platform/messagebox.h"
#include "platform/timer.h"
#include "testenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace quenzo;

namespace {

// Records what happens to windows of the test classes below.
QStringList journal;

class WindowA : public Form
{
public:
    WindowA()
    {
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("box"));
        box->setText(QStringLiteral("design"));
    }
    QLineEdit *box;

protected:
    void loadEvent() override { journal << QStringLiteral("load A"); }
    void unloadEvent() override { journal << QStringLiteral("unload A"); }
};

class WindowB : public Form
{
protected:
    // Loading B gets at A, which loads A hidden inside B's load.
    void loadEvent() override
    {
        journal << QStringLiteral("load B");
        form<WindowA>.load();
        journal << QStringLiteral("load B done");
    }
    void unloadEvent() override { journal << QStringLiteral("unload B"); }
};

// A window whose unload shows another one: a hand-over inside one handler.
class HandOver : public Form
{
protected:
    void unloadEvent() override { form<WindowA>.show(); }
};

// A window whose load waits for a message box, while a timer unloads window A.
class LoadsWithABox : public Form
{
protected:
    void loadEvent() override
    {
        QTimer::singleShot(0, this, [] { form<WindowA>.unload(); });
        showMessage(QStringLiteral("loading"));
        journal << QStringLiteral("load done");
    }
};

// A window whose load waits for a message box; what happens while the box is up
// is the test's. The journal tells whether the load went on before the window
// was destroyed.
QPointer<Form> waitingWindow;
class WaitsForABoxInItsLoad : public Form
{
public:
    ~WaitsForABoxInItsLoad() override { journal << QStringLiteral("destroyed"); }

protected:
    void loadEvent() override
    {
        waitingWindow = this;
        showMessage(QStringLiteral("loading"));
        journal << (isLoaded() ? QStringLiteral("load goes on") : QStringLiteral("found unloaded"));
    }
};

// A window made from an argument, which its load uses.
class MadeWithAText : public Form
{
public:
    explicit MadeWithAText(QString text)
        : m_text(std::move(text))
    {
    }

protected:
    void loadEvent() override { journal << QStringLiteral("load with ") + m_text; }

private:
    QString m_text;
};

// A window whose load unloads it again.
class GoneWhileLoading : public Form
{
protected:
    void loadEvent() override { Forms::unload(this); }
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void init() { journal.clear(); }

    // Of the ways to reach a window that is not loaded, only load and show load
    // it, from its design state: load hidden, show on the screen. Looking at it
    // through loaded() loads nothing.
    void reachingAWindowThatIsNotLoaded_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("shown");
        QTest::newRow("loaded()") << "loaded" << false << false;
        QTest::newRow("load()") << "load" << true << false;
        QTest::newRow("show()") << "show" << true << true;
    }

    void reachingAWindowThatIsNotLoaded()
    {
        QFETCH(QString, way);
        QFETCH(bool, loads);
        QFETCH(bool, shown);
        test::TestEnvironment env;
        QString text;
        if (way == u"loaded") {
            const WindowA *window = form<WindowA>.loaded();
            text = window != nullptr ? window->box->text() : QStringLiteral("not loaded");
        } else {
            text = (way == u"load" ? form<WindowA>.load() : form<WindowA>.show()).box->text();
        }
        QCOMPARE(text, loads ? QStringLiteral("design") : QStringLiteral("not loaded"));
        QCOMPARE(form<WindowA>.isLoaded(), loads);
        QCOMPARE(test::isShown<WindowA>(), shown);
        QCOMPARE(journal, loads ? QStringList{QStringLiteral("load A")} : QStringList());
    }

    // A window is made from the arguments of the load that loads it; while it is
    // loaded, loading or showing it again returns it as it is, and the arguments
    // of those calls are not used.
    void loadMakesTheWindowFromItsArguments()
    {
        test::TestEnvironment env;
        MadeWithAText &first = form<MadeWithAText>.load(QStringLiteral("first"));
        QCOMPARE(&form<MadeWithAText>.show(QStringLiteral("second")), &first);
        QVERIFY(first.isVisible());
        form<MadeWithAText>.unload();
        QVERIFY(&form<MadeWithAText>.load(QStringLiteral("third")) != &first);
        QCOMPARE(journal, (QStringList{"load with first", "load with third"}));
    }

    void loadRunsInsideTheStatementThatCausedIt()
    {
        test::TestEnvironment env;
        form<WindowB>.show();
        QCOMPARE(journal, (QStringList{"load B", "load A", "load B done"}));
        QCOMPARE(Forms::loaded().size(), 2);
        QCOMPARE(Forms::loaded().at(0), form<WindowB>.loaded());
        QVERIFY(test::isShown<WindowB>());
        QVERIFY(form<WindowA>.isLoaded() && !test::isShown<WindowA>());
    }

    void showingALoadedWindowKeepsItsContents()
    {
        test::TestEnvironment env;
        WindowA &window = form<WindowA>.show();
        window.box->setText(QStringLiteral("typed"));
        window.hide();
        QCOMPARE(&form<WindowA>.show(), &window);
        QCOMPARE(window.box->text(), QStringLiteral("typed"));
        QCOMPARE(journal, QStringList{QStringLiteral("load A")});
    }

    void unloadStartsTheNextLoadFromDesign()
    {
        test::TestEnvironment env;
        form<WindowA>.show();
        WindowA *first = form<WindowA>.loaded();
        first->box->setText(QStringLiteral("typed"));
        form<WindowA>.unload();
        QVERIFY(!form<WindowA>.isLoaded());
        QVERIFY(!first->isVisible());
        QCOMPARE(form<WindowA>.load().box->text(), QStringLiteral("design"));
        QCOMPARE(journal, (QStringList{"load A", "unload A", "load A"}));
    }

    void unloadedWindowIsDestroyedAfterTheHandler()
    {
        test::TestEnvironment env;
        QPointer<WindowA> window = &form<WindowA>.show();
        form<WindowA>.unload();
        QVERIFY(window); // still there for the rest of the handler
        test::TestEnvironment::processEvents();
        QVERIFY(!window);
    }

    void closeBoxUnloads()
    {
        test::TestEnvironment env;
        form<WindowA>.show();
        form<WindowA>.loaded()->close();
        QVERIFY(!form<WindowA>.isLoaded());
        QCOMPARE(journal.last(), QStringLiteral("unload A"));
    }

    void unloadAllGoesLastToFirstAndEndsTheProgram()
    {
        test::TestEnvironment env;
        form<WindowB>.show();

        Forms::unloadAll();
        QCOMPARE(journal, (QStringList{"load B", "load A", "load B done", "unload A", "unload B"}));
        QVERIFY(Forms::loaded().isEmpty());
        QCOMPARE(env.programEnds(), 1);
        // No window loads again once the program ends.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, form<WindowA>.load());
    }

    void noVisibleWindowLeftEndsTheProgram()
    {
        test::TestEnvironment env;
        form<WindowB>.show(); // A is loaded hidden
        form<WindowB>.loaded()->close();
        QCOMPARE(env.programEnds(), 0); // not inside the handler
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 1);
        QVERIFY(Forms::loaded().isEmpty());
    }

    void handOverInsideOneHandlerKeepsTheProgram()
    {
        test::TestEnvironment env;
        form<HandOver>.show();
        form<HandOver>.loaded()->close();
        test::TestEnvironment::processEvents();
        QCOMPARE(env.programEnds(), 0);
        QVERIFY(test::isShown<WindowA>());
    }

    // A message box runs a nested event loop; the program must not end in there
    // while the handler that unloaded one window is still showing the next.
    void noVisibleWindowCheckWaitsForTheHandler_data()
    {
        QTest::addColumn<bool>("unloadFirst");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("programEnds");
        QTest::newRow("hand-over, box in the next window's load") << true << true << 0;
        QTest::newRow("last window unloaded while one loads") << false << true << 0;
        QTest::newRow("the loading window stays hidden") << false << false << 1;
    }

    void noVisibleWindowCheckWaitsForTheHandler()
    {
        QFETCH(bool, unloadFirst);
        QFETCH(bool, shown);
        QFETCH(int, programEnds);
        test::TestEnvironment env;
        test::RealMessageBoxes boxes(env);
        form<WindowA>.show();
        test::runInEventLoop([&] {
            endSilentlyOnError([&] {
                if (unloadFirst)
                    form<WindowA>.unload();
                if (shown)
                    form<LoadsWithABox>.show();
                else
                    form<LoadsWithABox>.load();
            });
        });
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(journal.contains(QStringLiteral("load done")));
        QVERIFY(!form<WindowA>.isLoaded());
        QCOMPARE(env.programEnds(), programEnds);
        QCOMPARE(form<LoadsWithABox>.isLoaded(), programEnds == 0);

        // Closing the last visible window still ends the program.
        if (programEnds == 0) {
            test::runInEventLoop([] { form<LoadsWithABox>.loaded()->close(); });
            QCOMPARE(env.programEnds(), 1);
        }
    }

    // No window loads while the box is up: only waiting for the handler to
    // return keeps the program going.
    void noVisibleWindowCheckWaitsOutABoxBetweenWindows()
    {
        test::TestEnvironment env;
        test::RealMessageBoxes boxes(env);
        form<WindowA>.show();
        test::runInEventLoop([] {
            form<WindowA>.unload();
            showMessage(QStringLiteral("between"));
            form<WindowA>.show();
        });
        QCOMPARE(env.messages().size(), 1);
        QCOMPARE(env.programEnds(), 0);
        QVERIFY(test::isShown<WindowA>());
    }

    // A timer that ticks in a box's loop unloads the window whose load put the box
    // up: the load is then found unloaded, not freed, and the window goes only
    // once the load has returned.
    void windowUnloadedInANestedLoopLivesUntilItsLoadReturns_data()
    {
        QTest::addColumn<bool>("fromAnEventLoop");
        QTest::newRow("program start, before the event loop") << false;
        QTest::newRow("a handler of the event loop") << true;
    }

    void windowUnloadedInANestedLoopLivesUntilItsLoadReturns()
    {
        QFETCH(bool, fromAnEventLoop);
        test::TestEnvironment env;
        form<WindowA>.show();
        // A tick in the box's loop; the box is answered on a later one.
        test::RealMessageBoxes boxes(env, [] { form<WaitsForABoxInItsLoad>.unload(); });
        const auto show = [] {
            QVERIFY_THROWS_EXCEPTION(RuntimeError, form<WaitsForABoxInItsLoad>.show());
        };
        if (fromAnEventLoop)
            test::runInEventLoop(show);
        else
            show();
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(!form<WaitsForABoxInItsLoad>.isLoaded());
        QVERIFY(!Forms::loaded().contains(waitingWindow.data()));
        test::TestEnvironment::processEvents();
        QVERIFY(waitingWindow.isNull());
        QCOMPARE(journal.mid(journal.size() - 2), (QStringList{"found unloaded", "destroyed"}));
        QVERIFY(test::isShown<WindowA>());
        QCOMPARE(env.programEnds(), 0);
    }

    // Some window managers minimise windows that ask for no minimise button; the
    // window comes back once the event loop runs, unless it went meanwhile.
    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<bool>("unloadedMeanwhile");
        QTest::newRow("loaded window") << false;
        QTest::newRow("unloaded before it comes back") << true;
    }

    void minimisedWindowComesBack()
    {
        QFETCH(bool, unloadedMeanwhile);
        test::TestEnvironment env;
        QPointer<WindowA> window = &form<WindowA>.show();
        window->showMinimized();
        QVERIFY(window->isMinimized());
        if (unloadedMeanwhile)
            form<WindowA>.unload();
        test::TestEnvironment::processEvents();
        if (unloadedMeanwhile) {
            QVERIFY(!window);
            QCOMPARE(env.programEnds(), 1);
            return;
        }
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        QVERIFY(form<WindowA>.isLoaded());
        QCOMPARE(env.programEnds(), 0);
    }

    void windowUnloadedWhileItLoadsIsNotShown()
    {
        test::TestEnvironment env;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, form<GoneWhileLoading>.show());
        QVERIFY(!form<GoneWhileLoading>.isLoaded());
        for (const QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<const Form *>(window) && window->isVisible()));
    }

    void unloadStopsTheWindowsTimers()
    {
        test::TestEnvironment env;
        WindowA &window = form<WindowA>.show();
        auto *timer = new Timer(&window, 5);
        QVERIFY(timer->isTicking());
        form<WindowA>.unload();
        QVERIFY(!timer->isTicking());
    }

    void textWriteRaisesChangeOnlyWhenTheTextChanges()
    {
        QLineEdit box;
        QSignalSpy changes(&box, &QLineEdit::textChanged);
        box.setText(QStringLiteral("a"));
        box.setText(QStringLiteral("a"));
        QCOMPARE(changes.size(), 1);
    }

    void timerWithIntervalZeroDoesNotTick()
    {
        Timer timer;
        QVERIFY(!timer.isTicking());
        timer.setInterval(5);
        QVERIFY(timer.isTicking());
        QSignalSpy ticks(&timer, &Timer::timeout);
        QVERIFY(ticks.wait(1000));
        timer.setInterval(0);
        QVERIFY(!timer.isTicking());
        timer.setInterval(5);
        timer.setEnabled(false);
        QVERIFY(!timer.isTicking());
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
