// The error traps: a run-time error of the program ends a handler silently, any
// other exception is a fault that is logged loudly.
#include "platform/runtimeerror.h"
#include "testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace quenzo;

namespace {

enum class Thrown { RunTimeError, OutOfRange, NotAnException };

void throwOne(Thrown thrown)
{
    switch (thrown) {
    case Thrown::RunTimeError:
        throw RuntimeError("overflow");
    case Thrown::OutOfRange:
        (void)std::vector<int>{}.at(99);
        break;
    case Thrown::NotAnException:
        throw 42;
    }
}

// A window's handlers, as far as the traps see them.
struct Handlers
{
    QStringList done;
    Thrown thrown = Thrown::RunTimeError;

    void click()
    {
        done << QStringLiteral("before");
        throwOne(thrown);
        done << QStringLiteral("after");
    }
    void typed(const QString &text) { done << text; }
};

} // namespace

Q_DECLARE_METATYPE(Thrown)

class TestTrap : public QObject
{
    Q_OBJECT

private:
    // What each kind of exception leaves: the critical message it logs, if any.
    static void exceptionsData()
    {
        QTest::addColumn<Thrown>("thrown");
        QTest::addColumn<QString>("critical");
        QTest::newRow("run-time error") << Thrown::RunTimeError << QString();
        QTest::newRow("out of range")
            << Thrown::OutOfRange
            << QStringLiteral("^A handler ended on an unexpected error: vector::_M_range_check");
        QTest::newRow("not a std::exception")
            << Thrown::NotAnException
            << QStringLiteral("^A handler ended on an unexpected error: an exception of an "
                              "unknown type$");
    }

    static void expectCriticalIfAny(const QString &critical)
    {
        if (!critical.isEmpty())
            test::TestEnvironment::expectCritical(QRegularExpression(critical));
    }

private slots:
    void trappedHandlerEndsAtTheError_data() { exceptionsData(); }
    void trappedHandlerEndsAtTheError()
    {
        QFETCH(Thrown, thrown);
        QFETCH(QString, critical);
        test::TestEnvironment env;
        Handlers handlers;
        handlers.thrown = thrown;
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, &button,
                         trapped(&handlers, &Handlers::click));
        expectCriticalIfAny(critical);
        button.click();
        // What was done before the error stays; nothing after it runs; the
        // program goes on and shows no message.
        QCOMPARE(handlers.done, QStringList{QStringLiteral("before")});
        QVERIFY(env.messages().isEmpty());
    }

    void statementTrapSkipsTheStatementOnly_data() { exceptionsData(); }
    void statementTrapSkipsTheStatementOnly()
    {
        QFETCH(Thrown, thrown);
        QFETCH(QString, critical);
        test::TestEnvironment env;
        expectCriticalIfAny(critical);
        QVERIFY(!resumeNextOnError([thrown] { throwOne(thrown); }));
        QVERIFY(resumeNextOnError([] {}));
    }

    void trappedHandlerTakesTheSignalsArguments()
    {
        test::TestEnvironment env;
        Handlers handlers;
        QLineEdit box;
        QObject::connect(&box, &QLineEdit::textChanged, &box, trapped(&handlers, &Handlers::typed));
        box.setText(QStringLiteral("abc"));
        QCOMPARE(handlers.done, QStringList{QStringLiteral("abc")});
    }

    // The default after the log, as the user's program runs it: a release build
    // goes on; a debug build stops there, which a test program cannot outlive.
    void releaseBuildGoesOnAfterAFault()
    {
#ifndef QT_NO_DEBUG
        QSKIP("a debug build stops at a fault");
#endif
        test::TestEnvironment env;
        setFaultActionForTesting(nullptr);
        test::TestEnvironment::expectCritical(QRegularExpression(QStringLiteral("unexpected")));
        // The test program goes on past the trap.
        endSilentlyOnError([] { throwOne(Thrown::OutOfRange); });
    }

    // A critical message that a test does not expect fails that test.
    void strayCriticalFailsTheTest()
    {
        test::TestEnvironment env;
        QEXPECT_FAIL("", "a stray critical message fails the test", Continue);
        qCritical("a stray critical message");
    }
};

QTEST_MAIN(TestTrap)
#include "tst_trap.moc"
