/*
 * Logs each fault an error trap catches as critical, then runs the test's fault action if one is
 * set, or else an assertion that stops a debug build.
 */
#include "platform/runtimeerror.h"

#include <QtGlobal>

namespace quenzo {

namespace {

void stopInDebugBuild(const char *what)
{
    Q_ASSERT_X(false, "a handler", what);
    // A release build compiles the assertion away, which would leave the argument unused.
    Q_UNUSED(what);
}

FaultAction g_faultAction = nullptr;

} // namespace

void reportFault(const char *what) noexcept
{
    qCritical("A handler ended on an unexpected error: %s", what);
    (g_faultAction != nullptr ? g_faultAction : stopInDebugBuild)(what);
}

void setFaultActionForTesting(FaultAction action)
{
    g_faultAction = action;
}

} // namespace quenzo
