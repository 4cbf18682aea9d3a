// The settings file is read and written here rather than through QSettings, which
// was measured to fail the user with Qt 6.4 in three ways:
// - on a nearly full disk a save was reported as a success although the file had
//   been emptied or cut short (QSaveFile's commit does not report a failed flush);
// - QSettings keeps the files it has read by path, and a new QSettings still
//   served the old values after the file had changed on disk while its size and
//   its modification time, to the millisecond, stayed the same;
// - an empty lock file left behind stalled the next save for about 30 seconds
//   (one that held the process number of a killed holder did not).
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

// How long a save waits while another program's save holds the lock. A save
// takes a few milliseconds, and a lock never outlives the program holding it.
constexpr std::chrono::milliseconds kLockWait = 3s;

const QString &section()
{
    static const QString name = QStringLiteral("display");
    return name;
}

struct StoreState
{
    QString testFile;
    // Texts that a failed save could not store, by key: they stay in use for the
    // rest of the run and go into the file with the next save that succeeds.
    QMap<QString, QString> unsavedTexts;
    // The text of each key as the file held it when this run last read or wrote
    // it; for a key the file did not hold, the default of the first read.
    QMap<QString, QString> fileTexts;
    std::chrono::milliseconds lockWait = kLockWait;
    std::function<void()> beforeReplace;
};

StoreState &state()
{
    static StoreState store;
    return store;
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

std::optional<QString> fileTextOf(const QString &key)
{
    const std::optional<ini::Document> document = fileDocument(filePath());
    if (!document)
        return std::nullopt;
    const auto value = document->values.constFind(key);
    if (value == document->values.cend())
        return std::nullopt;
    return ini::unescaped(value->value);
}

// Whether the text is what the file held under the key when this run last read
// or wrote it (for a key it did not hold, the default of the first read): no
// change of this run.
bool isFileText(const QString &key, const QString &text)
{
    const auto held = state().fileTexts.constFind(key);
    return held != state().fileTexts.cend() && *held == text;
}

// The texts that a save changes in the file: each one but those that the file
// holds under their keys already, and those whose key the file holds while their
// text is no change of this run. The file keeps what another program may have
// stored under those since.
QMap<QString, QString> changesTo(const ini::Document &document, const QMap<QString, QString> &texts)
{
    QMap<QString, QString> changes;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const auto held = document.values.constFind(text.key());
        if (held == document.values.cend()
            || (ini::unescaped(held->value) != text.value() && !isFileText(text.key(), *text)))
            changes.insert(text.key(), text.value());
    }
    return changes;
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
// the lock file makes "<name>.new", which no other save writes meanwhile, and
// removes one left there by a save that was killed. A save without that lock, or
// one that cannot free that name (a folder stands there), makes a file of a name
// of its own, "<name>.new-" and six random letters or digits: no other save ever
// writes it, so a file that is still being written never takes the settings
// file's place.
NewFile makeNewFile(const QString &target, bool holdsLockFile)
{
    const auto create = [](const QByteArray &name) {
        return NewFile{
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666),
            name};
    };
    const QByteArray shared = QFile::encodeName(target + QStringLiteral(".new"));
    if (holdsLockFile && (::unlink(shared.constData()) == 0 || errno == ENOENT)) {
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

// Replaces the file with the text, or leaves it exactly as it was: the text goes
// into a new file beside it (see makeNewFile), which takes the old one's place
// only once all of it is written and on the disk. Links are followed: the file
// they lead to is replaced, and they stay.
bool replaceFile(const QString &path, const QByteArray &text, bool holdsLockFile)
{
    const QString target = linkedFile(path);
    const QByteArray targetName = QFile::encodeName(target);
    // A new file gets the permissions the user gives new files; a replaced one
    // keeps its own.
    struct stat old
    {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    const NewFile newFile = makeNewFile(target, holdsLockFile);
    if (newFile.handle < 0)
        return false;
    const bool written = (!replacing || ::fchmod(newFile.handle, old.st_mode & 07777) == 0)
                         && writeAll(newFile.handle, text) && ::fsync(newFile.handle) == 0;
    if (::close(newFile.handle) != 0 || !written) {
        ::unlink(newFile.name.constData());
        return false;
    }
    if (state().beforeReplace)
        state().beforeReplace();
    if (::rename(newFile.name.constData(), targetName.constData()) != 0) {
        ::unlink(newFile.name.constData());
        return false;
    }
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

// Puts the texts into the settings file, keeping everything else it holds;
// whether the file now holds them, or what another program stored since this run
// read them (see changesTo).
bool store(const QMap<QString, QString> &texts)
{
    const QString path = filePath();
    // A file that cannot be read is not replaced: what else it holds would be
    // lost. One that changes in nothing is left alone.
    const std::optional<ini::Document> before = fileDocument(path);
    if (!before)
        return false;
    if (changesTo(*before, texts).isEmpty())
        return true;
    if (!mayReplace(path))
        return false;
    // The saves of running programs follow one another: each takes the lock file
    // beside the settings file and then the settings folder itself, and reads the
    // file again under them, so that the keys another program stored are kept.
    // Only another program's save keeps this one from writing. A lock that cannot
    // be used (a link or another user's file at the lock file's path, a folder
    // that may not be read) is passed over; with neither, saves may overlap, and
    // the later one keeps what it read, but each puts a whole file in place.
    const QDeadlineTimer deadline(state().lockWait);
    const FileLock fileLock(path + QStringLiteral(".lock"), state().lockWait);
    if (fileLock.state() == FileLock::State::Busy)
        return false;
    const FileLock folderLock(QFileInfo(path).absolutePath(),
                              std::chrono::milliseconds(deadline.remainingTime()),
                              FileLock::Kind::Folder);
    if (folderLock.state() == FileLock::State::Busy)
        return false;
    std::optional<ini::Document> document = fileDocument(path);
    if (!document)
        return false;
    const QMap<QString, QString> changes = changesTo(*document, texts);
    if (changes.isEmpty())
        return true;
    for (auto text = changes.cbegin(); text != changes.cend(); ++text) {
        const QByteArray key = text.key().toUtf8();
        document->values.insert(text.key(), {key, ini::escaped(text.value())});
    }
    return replaceFile(path, ini::compose(*document, section()),
                       fileLock.state() == FileLock::State::Locked);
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
    const auto unsaved = state().unsavedTexts.constFind(key);
    if (unsaved != state().unsavedTexts.cend())
        return *unsaved;
    const std::optional<QString> held = fileTextOf(key);
    if (held)
        state().fileTexts.insert(key, *held);
    else if (!state().fileTexts.contains(key))
        state().fileTexts.insert(key, defaultValue);
    return held.value_or(defaultValue);
}

SaveResult save(const QList<Entry> &entries)
{
    QMap<QString, QString> texts = state().unsavedTexts;
    for (const auto &[key, value] : entries)
        texts.insert(key, value);
    if (store(texts)) {
        state().unsavedTexts.clear();
        state().fileTexts.insert(texts);
        return SaveResult::Stored;
    }
    state().unsavedTexts = texts;
    const bool anyNew = std::any_of(entries.cbegin(), entries.cend(), [](const Entry &entry) {
        return !isFileText(entry.first, entry.second);
    });
    return anyNew ? SaveResult::NewTextsNotStored : SaveResult::NotStored;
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

void setBeforeReplaceForTesting(std::function<void()> action)
{
    state().beforeReplace = std::move(action);
}

QString fileTextForTesting(const QString &key)
{
    return fileTextOf(key).value_or(QString());
}

} // namespace quenzo::settings
