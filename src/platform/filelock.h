#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

namespace quenzo {

// An advisory lock on a lock file or a folder, shared by every process that
// takes the lock on the same one through this class. The system lets the lock go
// when the process that holds it ends, however it ends, so a lock never outlives
// its holder.
// A lock file is made, empty, where it is missing, and never removed; what it
// holds does not matter to this lock (see the settings store for what it means
// to Qt's settings class).
// A lock file that may only be read, and a folder at its path, are locked as a
// file would be; a link at its path is never followed, and a pipe there is opened
// without waiting for a writer. A folder locked as a folder is never made, and a
// link to it is followed.
class FileLock
{
public:
    enum class State : std::uint8_t {
        Locked,   // this lock holds it
        Busy,     // another holder kept it through the wait
        Unusable, // it can be neither opened nor made, or not locked
    };

    // What the path names.
    enum class Kind : std::uint8_t {
        File,
        Folder,
    };

    // Takes the lock, waiting at most `wait` while another holder has it.
    FileLock(const QString &path, std::chrono::milliseconds wait, Kind kind = Kind::File);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    State state() const { return m_state; }

private:
    int m_handle = -1;
    State m_state = State::Unusable;
};

} // namespace quenzo
