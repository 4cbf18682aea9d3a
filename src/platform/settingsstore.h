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
// as Qt's settings class reads it. The file is written byte for byte as that
// class writes the same texts, and a file written by either reads the same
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
// are kept when it is rewritten.
// Besides the file, the store keeps a lock file beside the settings file's path,
// "Quenzo.ini.lock" (named after the path the store is given). Qt's settings
// class takes a file of that name as the lock of its own saves of the same file:
// it waits for the lock while a save of this store holds it, and it takes the
// empty file that this store leaves for the lock of a program that is still
// making it, which it waits on until the file is 30 seconds old.
// While it writes, the store keeps a new file beside the file that it replaces
// (the one that links at the settings file's path lead to), named after that
// file: "<name>.new" for a save that holds the lock that every save of that file
// takes (see save), any other one "<name>.new-" and six letters or digits.

// The path of the settings file.
QString filePath();

// The text of a key: one that a failed save of this run left unsaved, else the
// one in the settings file, else defaultValue. What it reads from the file, or
// for a key the file does not hold the default of the first read, is the text
// the file holds as this run has seen it, which a save compares its texts with
// (see save).
QString read(const QString &key, const QString &defaultValue);

// A key and the text to store under it. Keys are plain letters and digits.
using Entry = std::pair<QString, QString>;

// Whether two texts stand for one value of a choice, however each is spelled
// ("True" and "true" for an option).
using SameValue = bool (*)(const QString &, const QString &);

// One choice of the user's: its texts under their keys, one key or, for a group
// of options, one for each option; and how its texts compare, where two
// spellings of one value are one value (none: only the same text).
struct Choice
{
    QList<Entry> entries;
    SameValue sameValue = nullptr;
};

// What a save came to.
enum class SaveResult : std::uint8_t {
    Stored,            // the file was written: it holds every choice, or under a
                       // choice that this run did not change, what another
                       // program stored (see save)
    NothingToStore,    // the file was left alone, as it held every choice
                       // already, or another program's under those this run did
                       // not change
    NotStored,         // the file could not be written, but none of this save's
                       // choices is a change of this run (see save): none of them
                       // is lost, though unsaved texts of earlier saves may be
    NewTextsNotStored, // the file could not be written, and a choice of this
                       // save is a change of this run
};

// Stores the choices in one write, together with those that earlier saves of this
// run could not store: all of them, or none when the file cannot be written.
// A choice is a change of this run when one of its texts stands for another value
// than the text the file held under that key as this run last saw it (read from
// the file or wrote to it; for a key the file did not hold, the default of its
// first read), or when its key was never read. A choice that is no change of this
// run is left as the file holds it, where the file holds all of its keys: the
// file keeps what another program may have stored since. Of any other choice,
// every text that the file does not hold already is written, so that a group of
// options always has this run's one chosen. The file is compared as it stands
// while the save holds the locks. When nothing is left to store, nothing is
// written.
// The file is replaced as a whole, so a failed write leaves it exactly as it was,
// and a save that stored its texts has put them on the disk. A file reached
// through links is replaced where they lead, and they stay; the new file gets the
// old one's permissions and, where the user may give them (the superuser may),
// its owner and group. Links that lead round in a circle count as no file, which
// a save makes in the settings file's place. Anything else than a file at the
// settings file's path (a folder, a pipe) is neither read nor replaced, and the
// save fails.
// Saves of several running programs follow one another: each locks the lock file,
// then the folder of the file that the links lead to, which every save of that
// file locks, whichever path it reaches it by. A save that another program keeps
// waiting for more than a moment fails. A lock that cannot be used (a link at the
// lock file's path, a file there that the user may not read, a folder the user
// may not read) is passed over; where neither can be used, saves may overlap and
// the later one keeps the other's choices as it read them, but each writes a new
// file of its own, so that only a whole file ever takes the settings file's
// place.
// The texts of a failed save stay in use through read until a later save stores
// them, or finds them in the file, or the program ends.
SaveResult save(const QList<Choice> &choices);

// Keeps the settings in the given file instead of the user's settings folder;
// an empty path goes back to the user's settings. It also forgets the unsaved
// texts and those seen, and undoes the settings below. For tests.
void useFileForTesting(const QString &path);

// How long a save waits for the locks, both together. For tests.
void setLockWaitForTesting(std::chrono::milliseconds wait);

// The points of a save at which a test may act.
enum class SaveStep : std::uint8_t {
    BeforeLocks,   // the save has read the file and found something to store
    BeforeReplace, // the new file is written in full, just before it takes the
                   // old one's place
};

// Runs the action whenever a save comes to the step; an empty one runs nothing.
// For tests.
void setAtStepForTesting(SaveStep step, std::function<void()> action);

// The text that the settings file holds under a key now, leaving out texts that
// could not be saved; a null text when the file holds no such key. For tests.
QString textInFileForTesting(const QString &key);

} // namespace quenzo::settings
