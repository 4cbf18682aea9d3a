#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

namespace quenzo::settings {

// The user's own settings of the program: section "display" of the file
// Quenzo/Quenzo.ini in the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config).
// Every value is a text that reads back exactly as it was written, but for a
// lone half of a surrogate pair, which cannot be written in UTF-8 and reads back
// as U+FFFD, here as in Qt's settings class. The file is written byte for byte as
// that class writes the same texts, and a file written by either reads the same
// through the other, with two exceptions:
// - that class drops a U+FEFF that is the first character it decodes from a
//   value (one that starts the text, or that only characters written as escapes
//   stand before), and where it dropped the text's first character, it reads an
//   '@' after it as the mark of a typed value ("@@x" as "@x"); this store keeps
//   such a U+FEFF, and the '@' after it;
// - values that class writes as typed values other than texts and bytes
//   ("@Variant(...)", "@DateTime(...)": dates, times, addresses, characters and
//   more) read here as an empty text, though that class reads some of them as
//   their text (a date as "2026-12-18"); this program writes only texts.
// The store reads the file afresh each time and keeps no copy of it; other
// sections and keys of the file, and every line outside the program's section,
// are kept when it is rewritten. Besides the file, the store keeps a lock file
// beside it, "<name>.lock", and while it writes, a new file beside the file that
// it replaces (the one that links at the settings file's path lead to): a save
// that holds the lock file writes "<name>.new", any other one a file of a name
// of its own, "<name>.new-" and six letters or digits.

// The path of the settings file.
QString filePath();

// The text of a key: one that a failed save of this run left unsaved, else the
// one in the settings file, else defaultValue.
QString read(const QString &key, const QString &defaultValue);

// A key and the text to store under it. Keys are plain letters and digits.
using Entry = std::pair<QString, QString>;

// What a save came to.
enum class SaveResult : std::uint8_t {
    Stored,            // the file holds every text, or under a key whose text
                       // this run did not change, another program's (see save)
    NotStored,         // the file could not be written, but every text is the one
                       // the file held under its key when this run last read or
                       // wrote it (for a key it did not hold, the default of the
                       // first read): nothing is lost
    NewTextsNotStored, // the file could not be written, and some text is new
};

// Stores the texts under their keys in one write, together with the texts that
// earlier saves of this run could not store: all of them, or none when the file
// cannot be written. A text is left out where the file holds its key and the text
// is still what this run last read from the file or wrote to it (for a key the
// file did not hold, the default of its first read): this run did not change it,
// and the file keeps what another program may have stored since. When nothing is
// left to store, nothing is written.
// The file is replaced as a whole, so a failed write leaves it exactly as it was,
// and a save that stored its texts has put them on the disk. A file reached
// through links is replaced where they lead, and they stay; anything else than a
// file at the settings file's path (a folder, a pipe) is neither read nor
// replaced, and the save fails.
// Saves of several running programs follow one another: each locks the lock file
// and then the settings folder, and changes only its own keys in the file as the
// one before left it. A save that another program keeps waiting for more than a
// moment fails. A lock that cannot be used (a link or another user's file at the
// lock file's path, a folder the user may not read) is passed over; where neither
// can be used, saves may overlap and the later one keeps the other's keys as it
// read them, but each writes a new file of its own, so that only a whole file
// ever takes the settings file's place.
// The texts of a failed save stay in use through read until a later save stores
// them or the program ends.
SaveResult save(const QList<Entry> &entries);

// Keeps the settings in the given file instead of the user's settings folder;
// an empty path goes back to the user's settings. It also forgets the unsaved
// texts and those read, and undoes the two settings below. For tests.
void useFileForTesting(const QString &path);

// How long a save waits for another program's save to end. For tests.
void setLockWaitForTesting(std::chrono::milliseconds wait);

// Runs the action when a save has written the new file in full, just before it
// takes the old one's place. For tests.
void setBeforeReplaceForTesting(std::function<void()> action);

// The text that the settings file itself holds under a key, leaving out texts
// that could not be saved; a null text when the file holds no such key. For tests.
QString fileTextForTesting(const QString &key);

} // namespace quenzo::settings
