#include "platform/filelock.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace quenzo {

namespace {

// How often a held lock is tried again while waiting for it.
constexpr std::chrono::milliseconds kRetryInterval(5);

int openLockFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (handle < 0 && errno == EISDIR)
        handle = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    return handle;
}

} // namespace

FileLock::FileLock(const QString &path, std::chrono::milliseconds wait)
{
    const int handle = openLockFile(path);
    if (handle < 0)
        return;
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
            m_handle = handle;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            break;
        std::this_thread::sleep_for(
            std::min(kRetryInterval, std::chrono::milliseconds(deadline.remainingTime())));
    }
    ::close(handle);
}

FileLock::~FileLock()
{
    // Closing the only handle lets the lock go.
    if (m_handle >= 0)
        ::close(m_handle);
}

} // namespace quenzo
