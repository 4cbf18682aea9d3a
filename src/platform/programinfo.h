#pragma once

#include <QString>

namespace quenzo {

// The program's title and version numbers, as the application object and the
// about box give them.
inline constexpr const char *kApplicationTitle = "Quenzo";
inline constexpr int kVersionMajor = QUENZO_VERSION_MAJOR;
inline constexpr int kVersionMinor = QUENZO_VERSION_MINOR;
inline constexpr int kVersionRevision = QUENZO_VERSION_PATCH;

// The version as major.minor.revision, such as "2.0.0".
inline QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

} // namespace quenzo
