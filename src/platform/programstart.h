#pragma once

#include <QString>
#include <QStringList>

namespace quenzo {

// Starts a program as a process of its own, without a shell and without waiting
// for it. Returns whether it started.
bool startProgram(const QString &program, const QStringList &arguments = {});

} // namespace quenzo
