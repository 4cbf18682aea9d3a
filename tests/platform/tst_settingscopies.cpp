// The settings store shared by several running copies of the program: real
// processes that save, hold the store's lock and are killed while another one
// saves, each with a disk sync for every save.

#include "platform/settingsstore.h"
#include "storetestcase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace quenzo;
using namespace quenzo::test;

namespace {

// The program that saves as a second running copy of this one would.
QString saverProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settingssaver");
}

// Runs the saver program to its end; whether it exits as having done all it was
// told. What it says is logged when it does not.
bool runSaver(const QStringList &arguments)
{
    QProcess saver;
    saver.setProcessChannelMode(QProcess::MergedChannels);
    saver.start(saverProgram(), arguments);
    const bool done = saver.waitForFinished(30000) && saver.exitStatus() == QProcess::NormalExit
                      && saver.exitCode() == 0;
    if (!done)
        qWarning("the saver program %s failed: %s", qPrintable(arguments.join(u' ')),
                 saver.readAll().constData());
    return done;
}

// The kind and permission bits of what stands at the path, not following a link.
mode_t modeOf(const QString &path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// A folder whose permissions a test takes away: its owner gets them back when
// the test ends, however it ends, so that the folder can be removed.
class FolderPermissions
{
public:
    explicit FolderPermissions(QString folder)
        : m_folder(std::move(folder))
    {
    }
    ~FolderPermissions() { giveBack(); }
    FolderPermissions(const FolderPermissions &) = delete;
    FolderPermissions &operator=(const FolderPermissions &) = delete;

    // Leaves the owner the right to write into the folder and to reach what it
    // holds, and the right to read it where it may be read.
    bool set(bool mayBeRead) const
    {
        return QFile::setPermissions(m_folder,
                                     QFile::WriteOwner | QFile::ExeOwner
                                         | (mayBeRead ? QFile::ReadOwner : QFile::Permissions()));
    }

    void giveBack() const { set(true); }

private:
    QString m_folder;
};

// Another user, whose programs may not open what the test's own user keeps to
// itself. When the test runs as the superuser, who may open anything, that is
// "nobody", given the folders it works in; otherwise it is the test's own user,
// kept out by a file's permissions alone.
class OtherUser
{
public:
    bool isAnotherUser() const { return m_superuser; }

    // The arguments that start the saver program in the settings file as that user.
    QStringList saverArguments(const QString &file) const
    {
        return m_superuser ? QStringList{file, "as", "nobody"} : QStringList{file};
    }

    // Gives the file or folder to that user.
    bool own(const QString &path) const
    {
        const passwd *nobody = ::getpwnam("nobody");
        return !m_superuser
               || (nobody != nullptr
                   && ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid)
                          == 0);
    }

    // The permissions of a file of the test's own user that the other user may
    // not open, or may only read.
    QFile::Permissions mayNotOpen() const
    {
        return m_superuser ? QFile::ReadOwner | QFile::WriteOwner : QFile::Permissions();
    }
    QFile::Permissions mayOnlyRead() const
    {
        return QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
               | (m_superuser ? QFile::WriteOwner : QFile::Permissions());
    }

private:
    bool m_superuser = ::geteuid() == 0;
};

// Two texts of a choice in the tests below stand for one value when they differ
// in letter case alone, as "True" and "true" do for an option.
bool sameIgnoringCase(const QString &one, const QString &other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

// The choices that a text names: choices apart by blanks, each one "KEY=TEXT",
// or for a group of options several of those apart by commas.
QList<settings::Choice> choicesOf(const QString &text)
{
    QList<settings::Choice> choices;
    for (const QString &choice : text.split(u' ')) {
        settings::Choice made{{}, &sameIgnoringCase};
        for (const QString &entry : choice.split(u','))
            made.entries.append({entry.section(u'=', 0, 0), entry.section(u'=', 1)});
        choices.append(made);
    }
    return choices;
}

} // namespace

class TestSettingsCopies : public StoreTestCase
{
    Q_OBJECT

private slots:
    // A choice that this run only read from the file, or wrote to it, is no change
    // of its own, also where the file spells it otherwise: a save leaves another
    // program's newer one under its keys. A choice changed, one with a key the
    // file lacks, and one this run never read are stored; a group of options is
    // stored whole, so that the file chooses this run's option alone. What a save
    // changes is decided by the file as it stands once the save holds the locks.
    // clang-format off
    void choiceLeftAloneKeepsAnotherProgramsSave_data()
    {
        // In order: "read" reads every key of the last save, with its text there as
        // the default; "save CHOICES" saves; "other CHOICE" is another program's
        // save; "during CHOICE" is another program's save that comes once the last
        // save has read the file, just before it takes the locks. The file starts
        // as "[display]\nAge=30\n".
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("save");       // what this run saves last
        QTest::addColumn<QByteArray>("stored");  // the file's section then
        const QStringList readBetween{"other Name=2", "read", "other Name=3"};
        QTest::newRow("read, then saved by another") << readBetween << "Name=2 Age=30" << QByteArray("Age=30\nName=3\n");
        QTest::newRow("changed, and saved by another") << readBetween << "Name=4 Age=30" << QByteArray("Age=30\nName=4\n");
        QTest::newRow("written, then saved by another") << QStringList{"save Name=2", "other Name=3"} << "Name=2 Age=30" << QByteArray("Age=30\nName=3\n");
        QTest::newRow("read again after another's save") << readBetween + QStringList{"read"} << "Name=2 Age=30" << QByteArray("Age=30\nName=2\n");
        QTest::newRow("default read, then saved by another") << QStringList{"read", "other Name=3"} << "Name=1 Age=30" << QByteArray("Age=30\nName=3\n");
        QTest::newRow("default read, the file lacks it") << QStringList{"read"} << "Name=1 Age=30" << QByteArray("Age=30\nName=1\n");
        QTest::newRow("never read, saved by another") << QStringList{"other Name=3"} << "Name=2 Age=30" << QByteArray("Age=30\nName=2\n");
        QTest::newRow("read in another spelling, then saved by another")
            << QStringList{"other Name=ann", "read", "other Name=Bob"} << "Name=Ann Age=30" << QByteArray("Age=30\nName=Bob\n");
        QTest::newRow("default read, saved by another before the locks")
            << QStringList{"read", "during Name=3"} << "Name=1 Age=31" << QByteArray("Age=31\nName=3\n");
        const QString novice = "New=True,better=False,best=False";
        const QString advanced = "New=False,better=False,best=True";
        const QString intermediate = "New=False,better=True,best=False";
        QTest::newRow("group changed, another chose in it")
            << QStringList{"other " + novice, "read", "other " + advanced} << intermediate + " Age=30"
            << QByteArray("Age=30\nNew=False\nbest=False\nbetter=True\n");
        QTest::newRow("group changed, another chose in it before the locks")
            << QStringList{"other " + novice, "read", "during " + advanced} << intermediate + " Age=30"
            << QByteArray("Age=30\nNew=False\nbest=False\nbetter=True\n");
        QTest::newRow("group left alone in another spelling")
            << QStringList{"other New=false,better=true,best=false", "read", "other " + advanced} << intermediate + " Age=30"
            << QByteArray("Age=30\nNew=False\nbest=True\nbetter=False\n");
        QTest::newRow("group written, then another chose in it")
            << QStringList{"save " + intermediate, "other " + advanced} << intermediate + " Age=31"
            << QByteArray("Age=31\nNew=False\nbest=True\nbetter=False\n");
    }
    // clang-format on

    void choiceLeftAloneKeepsAnotherProgramsSave()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, save);
        QFETCH(QByteArray, stored);
        writeBytes(file(), "[display]\nAge=30\n");
        for (const QString &step : std::as_const(steps)) {
            const QString choices = step.section(u' ', 1);
            if (step == u"read") {
                for (const settings::Choice &choice : choicesOf(save)) {
                    for (const auto &[key, text] : choice.entries)
                        settings::read(key, text);
                }
            } else if (step.startsWith(u"save ")) {
                QCOMPARE(settings::save(choicesOf(choices)), settings::SaveResult::Stored);
            } else {
                // Another program's save of the choice, now or once the last save
                // has read the file.
                const auto saveInAnotherProgram = [this, choices] {
                    QVERIFY(runSaver(QStringList{file(), "set"} + choices.split(u',')));
                };
                if (step.startsWith(u"other "))
                    saveInAnotherProgram();
                else
                    settings::setAtStepForTesting(settings::SaveStep::BeforeLocks,
                                                  saveInAnotherProgram);
            }
        }
        const settings::SaveResult result = settings::save(choicesOf(save));
        QVERIFY(result == settings::SaveResult::Stored
                || result == settings::SaveResult::NothingToStore);
        QCOMPARE(bytesOf(file()), "[display]\n" + stored);
    }

    // Two programs saving different keys at the same time, while the file is read
    // all along: no save fails, the file never reads empty or without a key of
    // another section, and every save that reported success is in the file until
    // a later save of the same key. So also where the lock file cannot be used
    // and only the folder keeps the saves apart; where two folders hold links to
    // one file, each with a lock file of its own; and where one program may use
    // the lock file and the other may not. Where nothing that both take can be
    // locked, saves may undo each other's, but each still puts a whole file in
    // place.
    void twoProgramsSavingAtOnceLoseNoSave_data()
    {
        QTest::addColumn<QString>("lock");             // what stands at each lock file's path
        QTest::addColumn<bool>("folderMayBeRead");     // the folder of the file itself
        QTest::addColumn<bool>("linkedTwice");         // two folders hold links to the file
        QTest::addColumn<bool>("oneSaverIsSuperuser"); // the other one is not
        QTest::addColumn<int>("saves");
        QTest::newRow("lock file") << "none" << true << false << false << 200;
        QTest::newRow("link at the lock's path") << "link" << true << false << false << 100;
        QTest::newRow("lock file the users may not open")
            << "closed file" << true << false << false << 100;
        QTest::newRow("nothing to lock") << "link" << false << false << false << 100;
        QTest::newRow("two folders linking to one file") << "none" << true << true << false << 100;
        QTest::newRow("two folders linking to one file that may not be read")
            << "none" << false << true << false << 100;
        QTest::newRow("lock file only the superuser may open")
            << "closed file" << true << false << true << 100;
    }

    void twoProgramsSavingAtOnceLoseNoSave()
    {
        QFETCH(QString, lock);
        QFETCH(bool, folderMayBeRead);
        QFETCH(bool, linkedTwice);
        QFETCH(bool, oneSaverIsSuperuser);
        QFETCH(int, saves);
        const OtherUser user;
        if (oneSaverIsSuperuser && !user.isAnotherUser())
            QSKIP("Only a test run by the superuser can run a saver as another user.");
        const bool keptApart = folderMayBeRead || (lock == u"none" && !linkedTwice);

        // The file lies in its own folder; the savers reach it by a path in it, or
        // each by a link to it in a folder of its own.
        QTemporaryDir root;
        QVERIFY(user.own(root.path()));
        const QString folder = root.filePath(QStringLiteral("real"));
        const QString path = folder + QStringLiteral("/Quenzo.ini");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(user.own(folder));
        QStringList savedPaths;
        for (const QString &name : linkedTwice ? QStringList{"a", "b"} : QStringList{"real"}) {
            QVERIFY(QDir().mkpath(root.filePath(name)));
            QVERIFY(user.own(root.filePath(name)));
            savedPaths.append(root.filePath(name + QStringLiteral("/Quenzo.ini")));
            if (linkedTwice)
                QVERIFY(QFile::link(path, savedPaths.last()));
        }
        const QByteArray otherSection("[other]\nKeep=me\n");
        writeBytes(path, otherSection);
        QVERIFY(user.own(path));
        for (const QString &savedPath : std::as_const(savedPaths)) {
            const QString lockPath = savedPath + QStringLiteral(".lock");
            if (lock == u"link") {
                QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), lockPath));
            } else if (lock == u"closed file") {
                writeBytes(lockPath, "");
                QVERIFY(QFile::setPermissions(lockPath, user.mayNotOpen()));
            }
        }
        const FolderPermissions permissions(folder);
        QVERIFY(permissions.set(folderMayBeRead));

        const QStringList menuKeys{
            "Name",      "Age",       "num",      "New",       "better",  "best",     "everything",
            "onesecond", "twosecond", "onetime",  "twotime",   "letter",  "number",   "numlett",
            "metro",     "statewide", "oneworld", "countries", "telenum", "sentences"};
        const QString action = keptApart ? "save" : "overlapping-save";
        const QString count = QString::number(saves);
        QProcess welcome;
        QProcess menu;
        welcome.start(saverProgram(),
                      (oneSaverIsSuperuser ? QStringList{savedPaths.first()}
                                           : user.saverArguments(savedPaths.first()))
                          + QStringList{action, "MyOption", count});
        menu.start(saverProgram(), user.saverArguments(savedPaths.last())
                                       + QStringList{action, menuKeys.first(), count}
                                       + menuKeys.mid(1));
        int reads = 0;
        while (welcome.state() != QProcess::NotRunning || menu.state() != QProcess::NotRunning) {
            const QByteArray content = bytesOf(path);
            ++reads;
            QVERIFY2(content.contains(otherSection), content.constData());
            for (QProcess *saver : {&welcome, &menu}) {
                if (saver->state() != QProcess::NotRunning)
                    saver->waitForFinished(1);
            }
        }
        QVERIFY(reads > 1);
        for (QProcess *saver : {&welcome, &menu}) {
            QCOMPARE(saver->exitStatus(), QProcess::NormalExit);
            QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
        }
        permissions.giveBack();
        settings::useFileForTesting(path);
        QVERIFY(bytesOf(path).contains(otherSection));
        if (keptApart) {
            QCOMPARE(settings::textInFileForTesting(QStringLiteral("MyOption")), count);
            for (const QString &key : menuKeys)
                QCOMPARE(settings::textInFileForTesting(key), count);
        }
        // The file is its owner's still, and no save left a new file behind.
        QFileInfo info(path);
        QVERIFY(!info.isSymLink());
        QCOMPARE(info.ownerId(), QFileInfo(folder).ownerId());
        QStringList left = entriesOf(folder);
        left.removeAll(QStringLiteral("Quenzo.ini.lock"));
        QCOMPARE(left, QStringList{"Quenzo.ini"});
    }

    // What stands at the lock's path, unless it is a lock that another program
    // holds, does not keep a save from storing: a link is not followed, a pipe is
    // not waited on, and a lock file that the saving user may not open is passed
    // over. Nor does a settings folder that the user may not read, which can be
    // neither locked nor synced. Nothing outside the settings folder changes.
    void unusableLockStopsNoSave_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("link to a file elsewhere") << "link";
        QTest::newRow("link to nothing") << "link to nothing";
        QTest::newRow("lock file the user may not open") << "closed file";
        QTest::newRow("pipe the user may only read") << "pipe";
        QTest::newRow("settings folder the user may not read") << "closed folder";
    }

    void unusableLockStopsNoSave()
    {
        QFETCH(QString, lock);
        const OtherUser user;
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        const QString path = folder.filePath(QStringLiteral("Quenzo.ini"));
        const QString lockPath = path + QStringLiteral(".lock");
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        const bool linked = lock.startsWith(u"link");
        if (lock == u"closed file") {
            writeBytes(lockPath, "");
            QVERIFY(QFile::setPermissions(lockPath, user.mayNotOpen()));
        } else if (lock == u"pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
            QVERIFY(QFile::setPermissions(lockPath, user.mayOnlyRead()));
        } else if (linked) {
            if (lock == u"link")
                writeBytes(target, "kept\n");
            QVERIFY(QFile::link(target, lockPath));
        }
        const mode_t lockMode = modeOf(lockPath);
        QVERIFY(user.own(folder.path()));
        QVERIFY(user.own(elsewhere.path()));
        const FolderPermissions permissions(folder.path());
        QVERIFY(permissions.set(lock != u"closed folder"));

        QVERIFY(runSaver(user.saverArguments(path) + QStringList{"save", "Name", "3"}));
        permissions.giveBack();
        QCOMPARE(bytesOf(path), QByteArray("[display]\nName=3\n"));
        QCOMPARE(entriesOf(folder.path()), QStringList({"Quenzo.ini", "Quenzo.ini.lock"}));
        if (lock != u"closed folder")
            QCOMPARE(modeOf(lockPath), lockMode);
        QCOMPARE(entriesOf(elsewhere.path()),
                 lock == u"link" ? QStringList{"target"} : QStringList());
        if (lock == u"link")
            QCOMPARE(bytesOf(target), QByteArray("kept\n"));
    }

    // A program holding the lock keeps a save from writing, also where the lock
    // file may only be read, or a folder stands in its place, and another user's
    // program holds it; once that program is killed, the lock is free at once.
    void heldLockKeepsSavesApart_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("lock file") << "file";
        QTest::newRow("lock file that may only be read") << "read-only file";
        QTest::newRow("folder at the lock's path") << "folder";
    }

    void heldLockKeepsSavesApart()
    {
        QFETCH(QString, lock);
        const OtherUser user;
        QTemporaryDir settingsFolder;
        const QString path = settingsFolder.filePath(QStringLiteral("Quenzo.ini"));
        const QString lockPath = path + QStringLiteral(".lock");
        QStringList holderArguments{path};
        if (lock == u"folder") {
            QVERIFY(QDir().mkdir(lockPath));
        } else if (lock == u"read-only file") {
            writeBytes(lockPath, "");
            QVERIFY(QFile::setPermissions(lockPath, user.mayOnlyRead()));
        }
        if (lock != u"file") {
            QVERIFY(user.own(settingsFolder.path()));
            holderArguments = user.saverArguments(path);
        }
        settings::useFileForTesting(path);

        QProcess holder;
        holder.setProcessChannelMode(QProcess::MergedChannels);
        holder.start(saverProgram(), holderArguments + QStringList{"hold"});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
        settings::setLockWaitForTesting({});
        QCOMPARE(settings::save(eachAChoice({{QStringLiteral("Name"), QStringLiteral("Ann")}})),
                 settings::SaveResult::NewTextsNotStored);
        QVERIFY(!QFile::exists(path));

        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(saved({{QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(path), QByteArray("[display]\nAge=30\nName=Ann\n"));
    }

    // Saves killed just before the new file takes the old one's place leave the
    // file as it was and one new file, which the next save reuses.
    void killedSavesLeaveOneFileBehind()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quenzo.ini"));
        settings::useFileForTesting(path);
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Ann")}}));
        const QByteArray good = bytesOf(path);
        for (int kill = 1; kill <= 5; ++kill) {
            QProcess saver;
            saver.start(saverProgram(), {path, "killed-save", "Name", QString::number(kill)});
            QVERIFY(saver.waitForFinished(30000));
            QVERIFY2(saver.exitStatus() == QProcess::CrashExit,
                     saver.readAllStandardError().constData());
            QCOMPARE(bytesOf(path), good);
            QCOMPARE(entriesOf(folder.path()),
                     QStringList({"Quenzo.ini", "Quenzo.ini.lock", "Quenzo.ini.new"}));
        }
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Bo")}}));
        QCOMPARE(bytesOf(path), QByteArray("[display]\nName=Bo\n"));
        QCOMPARE(entriesOf(folder.path()), QStringList({"Quenzo.ini", "Quenzo.ini.lock"}));
    }
};

QTEST_GUILESS_MAIN(TestSettingsCopies)
#include "tst_settingscopies.moc"
