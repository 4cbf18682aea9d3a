#pragma once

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

// Runs one handler or procedure body under an error trap: the first run-time
// error ends the body, and nothing is reported.
template <typename Body>
void endSilentlyOnError(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception &) {
        // The body ends here; what it had done stays.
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
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace quenzo
