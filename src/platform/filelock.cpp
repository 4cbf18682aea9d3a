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

// A handle on the lock file, made where it is missing, or -1. The lock needs no
// right to write: a file that may only be read, or a folder, is opened for
// reading. Neither a link at the path nor a pipe's wait for a writer is followed.
int openLockFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int handle = ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    if (handle < 0 && (errno == EACCES || errno == EISDIR))
        return ::open(name.constData(), O_RDONLY | kFlags);
    return handle;
}

// A handle on the folder, or -1: a folder opened for reading takes a lock as a
// file does.
int openFolder(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

FileLock::FileLock(const QString &path, std::chrono::milliseconds wait, Kind kind)
{
    const int handle = kind == Kind::File ? openLockFile(path) : openFolder(path);
    if (handle < 0)
        return;
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
            m_handle = handle;
            m_state = State::Locked;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (deadline.hasExpired()) {
            m_state = State::Busy;
            break;
        }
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
