#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

namespace quenzo {

// An advisory lock on a lock file, shared by every process that takes the lock
// on the same file through this class. The system lets the lock go when the
// process that holds it ends, however it ends, so a lock never outlives its
// holder. The lock file is made where it is missing and never removed; what it
// holds does not matter. A lock file that may only be read, and a folder at its
// path, are locked as a file would be. A link at its path is never followed.
class FileLock
{
public:
    enum class State : std::uint8_t {
        Locked,   // this lock holds it
        Busy,     // another holder kept it through the wait
        Unusable, // the lock file can be neither opened nor made, or not locked
    };

    // Takes the lock, waiting at most `wait` while another holder has it.
    FileLock(const QString &path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    State state() const { return m_state; }

private:
    int m_handle = -1;
    State m_state = State::Unusable;
};

} // namespace quenzo
