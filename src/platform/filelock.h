#pragma once

#include <QString>

#include <chrono>

namespace quenzo {

// An advisory lock on a lock file, shared by every process that takes the lock
// on the same file through this class. The system lets the lock go when the
// process that holds it ends, however it ends, so a lock never outlives its
// holder. The lock file is made where it is missing and never removed; what it
// holds does not matter. A folder at its path is locked as a file would be.
class FileLock
{
public:
    // Takes the lock, waiting at most `wait` while another holder has it.
    FileLock(const QString &path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Whether the lock was taken: false when another holder kept it through the
    // wait, or the lock file could be neither opened nor made.
    bool isLocked() const { return m_handle >= 0; }

private:
    int m_handle = -1;
};

} // namespace quenzo
