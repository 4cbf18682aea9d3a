// The settings file is read and written here rather than through QSettings, which
// fails the user with Qt 6.4 in three ways:
// - QSaveFile's commit, which its saves go through, does not report a failed
//   flush: on a full disk a save is reported as a success although the file was
//   emptied or cut short;
// - it keeps the files it has read by path, and a new QSettings serves the old
//   values of a file changed on disk while its size and its modification time, to
//   the millisecond, stayed the same;
// - an empty lock file left behind stalls its next save until the file is 30
//   seconds old.
// The file keeps the form QSettings gives it: a test holds the bytes written and
// the texts read here against QSettings' own over many generated values and files.

#include "platform/settingsstore.h"

#include "platform/filelock.h"
#include "platform/inifile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace quenzo::settings {

namespace {

using namespace std::chrono_literals;

// How long a save waits, for both locks together, while another program's save
// holds them. A save takes a few milliseconds, and a lock never outlives the
// program holding it.
constexpr std::chrono::milliseconds kLockWait = 3s;

const QString &section()
{
    static const QString name = QStringLiteral("display");
    return name;
}

struct StoreState
{
    QString testFile;
    // Choices that a failed save could not store: they stay in use for the rest
    // of the run and go into the file with the next save that succeeds.
    QList<Choice> unsavedChoices;
    // The text of each key as this run last saw it in the file: read from it or
    // written to it; for a key the file did not hold, the default of the first
    // read. A save's texts are compared with these to tell this run's changes.
    QMap<QString, QString> seenTexts;
    std::chrono::milliseconds lockWait = kLockWait;
    std::function<void()> beforeLocks;
    std::function<void()> beforeReplace;
};

StoreState &state()
{
    static StoreState store;
    return store;
}

// Runs a test's action for the step, if it set one.
void reachStep(const std::function<void()> &action)
{
    if (action)
        action();
}

// The settings file's content: empty when there is no file (links that lead
// nowhere, or round in a circle, lead to none), none when there is one that
// cannot be read, or something else than a file (a folder, a pipe or a device,
// which is never waited on).
std::optional<QByteArray> fileContent(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            return QByteArray();
        return std::nullopt;
    }
    struct stat status
    {};
    QFile file;
    const bool readable = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode)
                          && file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (!readable) {
        ::close(handle);
        return std::nullopt;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

std::optional<ini::Document> fileDocument(const QString &path)
{
    const std::optional<QByteArray> content = fileContent(path);
    if (!content)
        return std::nullopt;
    return ini::parse(*content, section());
}

// The text that the settings file holds under the key now; none where it holds
// no such key or cannot be read.
std::optional<QString> textInFile(const QString &key)
{
    const std::optional<ini::Document> document = fileDocument(filePath());
    if (!document)
        return std::nullopt;
    const auto value = document->values.constFind(key);
    if (value == document->values.cend())
        return std::nullopt;
    return ini::unescaped(value->value);
}

// Whether the choice is a change of this run: one of its texts stands for another
// value than the text this run last saw in the file under its key, or its key was
// never read.
bool isChangeOfThisRun(const Choice &choice)
{
    return std::any_of(choice.entries.cbegin(), choice.entries.cend(), [&](const Entry &entry) {
        const auto seen = state().seenTexts.constFind(entry.first);
        return seen == state().seenTexts.cend()
               || (*seen != entry.second
                   && (choice.sameValue == nullptr || !choice.sameValue(*seen, entry.second)));
    });
}

// The texts that a save changes in the file: of each choice that is a change of
// this run, or whose keys the file does not all hold, every text that the file
// does not hold under its key already. A choice that this run left alone stays
// as the file holds it, which may be another program's since.
QMap<QString, QString> changesTo(const ini::Document &document, const QList<Choice> &choices)
{
    QMap<QString, QString> changes;
    for (const Choice &choice : choices) {
        const bool holdsAll = std::all_of(
            choice.entries.cbegin(), choice.entries.cend(),
            [&document](const Entry &entry) { return document.values.contains(entry.first); });
        if (holdsAll && !isChangeOfThisRun(choice))
            continue;
        for (const auto &[key, text] : choice.entries) {
            const auto held = document.values.constFind(key);
            if (held == document.values.cend() || ini::unescaped(held->value) != text)
                changes.insert(key, text);
        }
    }
    return changes;
}

// The save's choices followed by the unsaved ones of earlier saves, but those
// that a choice of the save stands for now (one that has a key of theirs).
QList<Choice> withUnsavedChoices(const QList<Choice> &choices)
{
    QSet<QString> keys;
    for (const Choice &choice : choices) {
        for (const Entry &entry : choice.entries)
            keys.insert(entry.first);
    }
    QList<Choice> all = choices;
    for (const Choice &unsaved : std::as_const(state().unsavedChoices)) {
        if (std::none_of(unsaved.entries.cbegin(), unsaved.entries.cend(),
                         [&keys](const Entry &entry) { return keys.contains(entry.first); }))
            all.append(unsaved);
    }
    return all;
}

// Whether the file may be replaced, making its folder where it is missing. A file
// that its owner made read-only is not replaced, also not when the superuser runs
// the program.
bool mayReplace(const QString &path)
{
    const QFileInfo info(path);
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & writeBits)))
        return false;
    return QDir().mkpath(info.absolutePath());
}

bool writeAll(int handle, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(handle, bytes.constData() + written,
                                      static_cast<size_t>(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// The file that the path stands for: a link is followed, link after link, to the
// file it leads to, also one that is missing. A path whose links lead round in a
// circle, or on past the system's limit, stands for itself.
QString linkedFile(const QString &path)
{
    constexpr int kMostLinks = 40; // as many as the system follows in one path
    QFileInfo info(path);
    for (int links = 0; links < kMostLinks && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// Puts the folder's entries on the disk, so that a file renamed in it stays
// renamed after a power cut. A folder that cannot be synced is left as it is: the
// file itself is on the disk already.
void syncFolder(const QString &folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

// A new file, made afresh and opened for writing, and its name; a handle of -1
// when none can be made.
struct NewFile
{
    int handle = -1;
    QByteArray name;
};

// Makes the new file that will take the place of the target. A save that holds
// the lock that every save of the target takes makes "<name>.new", which no other
// save writes meanwhile, and removes one left there by a save that was killed.
// Any other save, or one that cannot free that name (a folder stands there),
// makes a file of a name of its own, "<name>.new-" and six random letters or
// digits: no other save ever writes it, so a file that is still being written
// never takes the settings file's place.
NewFile makeNewFile(const QString &target, bool holdsTargetsLock)
{
    const auto create = [](const QByteArray &name) {
        return NewFile{
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666),
            name};
    };
    const QByteArray shared = QFile::encodeName(target + QStringLiteral(".new"));
    if (holdsTargetsLock && (::unlink(shared.constData()) == 0 || errno == ENOENT)) {
        if (NewFile file = create(shared); file.handle >= 0)
            return file;
    }
    static constexpr std::string_view kCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray name = shared + '-';
        for (int i = 0; i < 6; ++i)
            name += kCharacters[QRandomGenerator::global()->bounded(
                static_cast<quint32>(kCharacters.size()))];
        if (NewFile file = create(name); file.handle >= 0 || errno != EEXIST)
            return file;
    }
    return {};
}

// Gives the new file the old one's owner and group where the user may (the
// superuser may give any, others only their own and a group of theirs), so that a
// save run by the superuser leaves the user's file the user's; where the user may
// not, the file is the user's, as one made afresh would be. Then it gives it the
// old one's permissions.
bool takeOver(int newFile, const struct stat &old)
{
    [[maybe_unused]] const bool ownerKept = ::fchown(newFile, old.st_uid, old.st_gid) == 0;
    return ::fchmod(newFile, old.st_mode & 07777) == 0;
}

// Replaces the target, a file or none, with the text, or leaves it exactly as it
// was: the text goes into a new file beside it (see makeNewFile), which takes the
// old one's place only once all of it is written and on the disk.
bool replaceFile(const QString &target, const QByteArray &text, bool holdsTargetsLock)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old
    {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    const NewFile newFile = makeNewFile(target, holdsTargetsLock);
    if (newFile.handle < 0)
        return false;
    const bool written = (!replacing || takeOver(newFile.handle, old))
                         && writeAll(newFile.handle, text) && ::fsync(newFile.handle) == 0;
    if (::close(newFile.handle) != 0 || !written) {
        ::unlink(newFile.name.constData());
        return false;
    }
    reachStep(state().beforeReplace);
    if (::rename(newFile.name.constData(), targetName.constData()) != 0) {
        ::unlink(newFile.name.constData());
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

// Puts the choices into the settings file, keeping everything else it holds.
// Stored when the file was written, NothingToStore when it held every text it
// needs to hold already (see changesTo), NotStored when it could not be written.
SaveResult store(const QList<Choice> &choices)
{
    const QString path = filePath();
    // The file that the links at the path lead to is read, locked by its folder
    // and replaced, wherever the links stand: every save of one file, by any
    // path, takes the same folder's lock.
    const QString target = linkedFile(path);
    // A file that cannot be read is not replaced: what else it holds would be
    // lost. One that changes in nothing is left alone.
    const std::optional<ini::Document> before = fileDocument(target);
    if (!before)
        return SaveResult::NotStored;
    if (changesTo(*before, choices).isEmpty())
        return SaveResult::NothingToStore;
    if (!mayReplace(path))
        return SaveResult::NotStored;
    reachStep(state().beforeLocks);
    // The saves of running programs follow one another: each takes the lock file
    // beside the settings file, then the folder of the file it replaces, and
    // reads the file again under them, so that what another program stored in
    // the meantime is kept. Only another program's save keeps this one from
    // writing. A lock that cannot be used is passed over (see save): where the
    // folder cannot be locked, saves of the file by other paths may overlap, and
    // each writes a new file of its own.
    const QDeadlineTimer deadline(state().lockWait);
    const FileLock fileLock(path + QStringLiteral(".lock"), state().lockWait);
    if (fileLock.state() == FileLock::State::Busy)
        return SaveResult::NotStored;
    const FileLock folderLock(QFileInfo(target).absolutePath(),
                              std::chrono::milliseconds(deadline.remainingTime()),
                              FileLock::Kind::Folder);
    if (folderLock.state() == FileLock::State::Busy)
        return SaveResult::NotStored;
    std::optional<ini::Document> document = fileDocument(target);
    if (!document)
        return SaveResult::NotStored;
    const QMap<QString, QString> changes = changesTo(*document, choices);
    if (changes.isEmpty())
        return SaveResult::NothingToStore;
    for (auto text = changes.cbegin(); text != changes.cend(); ++text) {
        const QByteArray key = text.key().toUtf8();
        document->values.insert(text.key(), {key, ini::escaped(text.value())});
    }
    return replaceFile(target, ini::compose(*document, section()),
                       folderLock.state() == FileLock::State::Locked)
               ? SaveResult::Stored
               : SaveResult::NotStored;
}

} // namespace

QString filePath()
{
    if (!state().testFile.isEmpty())
        return state().testFile;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quenzo/Quenzo.ini");
}

QString read(const QString &key, const QString &defaultValue)
{
    for (const Choice &unsaved : std::as_const(state().unsavedChoices)) {
        for (const auto &[unsavedKey, text] : unsaved.entries) {
            if (unsavedKey == key)
                return text;
        }
    }
    const std::optional<QString> held = textInFile(key);
    if (held)
        state().seenTexts.insert(key, *held);
    else if (!state().seenTexts.contains(key))
        state().seenTexts.insert(key, defaultValue);
    return held.value_or(defaultValue);
}

SaveResult save(const QList<Choice> &choices)
{
    const QList<Choice> all = withUnsavedChoices(choices);
    const SaveResult result = store(all);
    if (result != SaveResult::NotStored) {
        // The file holds every text, or under a choice that this run left alone,
        // one of the same value or another program's newer one.
        state().unsavedChoices.clear();
        for (const Choice &choice : all) {
            for (const auto &[key, text] : choice.entries)
                state().seenTexts.insert(key, text);
        }
        return result;
    }
    state().unsavedChoices = all;
    return std::any_of(choices.cbegin(), choices.cend(), isChangeOfThisRun)
               ? SaveResult::NewTextsNotStored
               : SaveResult::NotStored;
}

void useFileForTesting(const QString &path)
{
    state() = StoreState{};
    state().testFile = path;
}

void setLockWaitForTesting(std::chrono::milliseconds wait)
{
    state().lockWait = wait;
}

void setAtStepForTesting(SaveStep step, std::function<void()> action)
{
    (step == SaveStep::BeforeLocks ? state().beforeLocks
                                   : state().beforeReplace) = std::move(action);
}

QString textInFileForTesting(const QString &key)
{
    return textInFile(key).value_or(QString());
}

} // namespace quenzo::settings
