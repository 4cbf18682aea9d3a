#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

namespace quenzo {

// A run-time error of the program: a text that is not a number, a picture that
// will not load, a window that cannot be loaded now. Handlers trap these and end
// silently, keeping what they had already done.
class RuntimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Any other exception that reaches a trap is a fault in the program. It is
// logged as critical; a debug build then stops, a release build goes on as for a
// run-time error, so the user keeps the program and what the handler had done.
void reportFault(const char *what) noexcept;

// For tests: what follows the log of a fault instead of the stop of a debug
// build (the test's message handler fails the test). nullptr puts the default
// back.
using FaultAction = void (*)(const char *what);
void setFaultActionForTesting(FaultAction action);

// Runs one handler or procedure body under an error trap: the first run-time
// error ends the body, and nothing is reported.
template <typename Body>
void endSilentlyOnError(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const RuntimeError &) {
        // The body ends here; what it had done stays.
    } catch (const std::exception &e) {
        reportFault(e.what());
    } catch (...) {
        reportFault("an exception of an unknown type");
    }
}

// Runs one statement under a "go on with the next statement" trap: an error
// skips that statement only. Returns whether the statement completed.
template <typename Statement>
bool resumeNextOnError(Statement &&statement) noexcept
{
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const RuntimeError &) {
        return false;
    } catch (const std::exception &e) {
        reportFault(e.what());
        return false;
    } catch (...) {
        reportFault("an exception of an unknown type");
        return false;
    }
}

// A handler for a signal, run under endSilentlyOnError, so that the trap stands
// once where the signal enters and the handler's body reads as plain code:
//
//     connect(checkTestButton, &QPushButton::clicked, this,
//             trapped(this, &RecallWindow::checkTestClick));
//
// The handler's arguments, if any, come from the signal.
template <class Obj, class... Args>
auto trapped(Obj *obj, void (Obj::*handler)(Args...))
{
    return [obj, handler](Args... args) {
        endSilentlyOnError([&] { (obj->*handler)(std::forward<Args>(args)...); });
    };
}

} // namespace quenzo
