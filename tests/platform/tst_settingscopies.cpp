// The settings store shared by several running copies of the program: real
// processes that save, hold the store's lock and are killed while another one
// saves, each with a disk sync for every save.

#include "platform/settingsstore.h"
#include "qtsettingsfiles.h"
#include "storetestcase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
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

// The kind and permission bits of what stands at the path, not following a link.
mode_t modeOf(const QString &path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// Another user, whose programs may not open what the test's own user keeps to
// itself. When the test runs as the superuser, who may open anything, that is
// "nobody", given the folders it works in; otherwise it is the test's own user,
// kept out by a file's permissions alone.
class OtherUser
{
public:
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

} // namespace

class TestSettingsCopies : public StoreTestCase
{
    Q_OBJECT

private slots:
    // A text that this run only read from the file, or wrote to it, is no change
    // of its own: a save leaves another program's newer text under its key. A text
    // changed, one of a key the file lacks, and one this run never read are stored.
    // clang-format off
    void textOnlyReadLeavesAnotherProgramsText_data()
    {
        // In order: "read NAME" reads the name, with the default "1"; "save NAME"
        // saves it; "other NAME" is another program's save of it (a number).
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");   // what this run saves last
        QTest::addColumn<QString>("stored"); // what the file then holds
        QTest::newRow("read, then saved by another") << QStringList{"other 2", "read", "other 3"} << "2" << "3";
        QTest::newRow("changed, and saved by another") << QStringList{"other 2", "read", "other 3"} << "4" << "4";
        QTest::newRow("written, then saved by another") << QStringList{"save 2", "other 3"} << "2" << "3";
        QTest::newRow("read again after another's save") << QStringList{"other 2", "read", "other 3", "read"} << "2" << "2";
        QTest::newRow("default read, then saved by another") << QStringList{"read", "other 3"} << "1" << "3";
        QTest::newRow("default read, the file lacks it") << QStringList{"read"} << "1" << "1";
        QTest::newRow("never read, saved by another") << QStringList{"other 3"} << "2" << "2";
    }
    // clang-format on

    void textOnlyReadLeavesAnotherProgramsText()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        writeBytes(file(), "[display]\nAge=30\n");
        for (const QString &step : std::as_const(steps)) {
            const QString text = step.section(u' ', 1);
            if (step == u"read") {
                settings::read(QStringLiteral("Name"), QStringLiteral("1"));
            } else if (step.startsWith(u"save ")) {
                QVERIFY(saved({{QStringLiteral("Name"), text}}));
            } else {
                QProcess other;
                other.setProcessChannelMode(QProcess::MergedChannels);
                other.start(saverProgram(), {file(), "save", "Name", text});
                QVERIFY(other.waitForFinished(30000));
                QVERIFY2(other.exitStatus() == QProcess::NormalExit && other.exitCode() == 0,
                         other.readAll().constData());
            }
        }
        QVERIFY(saved({{QStringLiteral("Name"), name}, {QStringLiteral("Age"), "30"}}));
        QCOMPARE(bytesOf(file()), "[display]\nAge=30\nName=" + stored.toUtf8() + '\n');
    }

    // Two programs saving different keys at the same time, while the file is read
    // all along: no save fails, the file never reads empty or without a key of
    // another section, and every save that reported success is in the file until
    // a later save of the same key, also where the lock file cannot be used and
    // only the folder keeps the saves apart. Where nothing can be locked, saves
    // may undo each other's, but each still puts a whole file in place.
    void twoProgramsSavingAtOnceLoseNoSave_data()
    {
        QTest::addColumn<QString>("lock"); // what stands at the lock file's path
        QTest::addColumn<bool>("folderMayBeRead");
        QTest::addColumn<int>("saves");
        QTest::newRow("lock file") << "none" << true << 200;
        QTest::newRow("link at the lock's path") << "link" << true << 100;
        QTest::newRow("lock file the users may not open") << "closed file" << true << 100;
        QTest::newRow("nothing to lock") << "link" << false << 100;
    }

    void twoProgramsSavingAtOnceLoseNoSave()
    {
        QFETCH(QString, lock);
        QFETCH(bool, folderMayBeRead);
        QFETCH(int, saves);
        const bool keptApart = folderMayBeRead || lock == u"none";
        const OtherUser user;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quenzo.ini"));
        const QString lockPath = path + QStringLiteral(".lock");
        const QByteArray otherSection("[other]\nKeep=me\n");
        writeBytes(path, otherSection);
        QVERIFY(user.own(path));
        if (lock == u"link") {
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere")), lockPath));
        } else if (lock == u"closed file") {
            writeBytes(lockPath, "");
            QVERIFY(QFile::setPermissions(lockPath, user.mayNotOpen()));
        }
        QVERIFY(user.own(folder.path()));
        const QFile::Permissions folderPermissions = QFile::WriteOwner | QFile::ExeOwner
                                                     | (folderMayBeRead ? QFile::ReadOwner
                                                                        : QFile::Permissions());
        QVERIFY(QFile::setPermissions(folder.path(), folderPermissions));
        const auto allowAll = [&] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        const auto restore = qScopeGuard(allowAll);

        const QStringList menuKeys{
            "Name",      "Age",       "num",      "New",       "better",  "best",     "everything",
            "onesecond", "twosecond", "onetime",  "twotime",   "letter",  "number",   "numlett",
            "metro",     "statewide", "oneworld", "countries", "telenum", "sentences"};
        const QString action = keptApart ? "save" : "overlapping-save";
        const QString count = QString::number(saves);
        QProcess welcome;
        QProcess menu;
        welcome.start(saverProgram(),
                      user.saverArguments(path) + QStringList{action, "MyOption", count});
        menu.start(saverProgram(), user.saverArguments(path)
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
        allowAll();
        settings::useFileForTesting(path);
        QVERIFY(bytesOf(path).contains(otherSection));
        if (keptApart) {
            QCOMPARE(settings::textInFileForTesting(QStringLiteral("MyOption")), count);
            for (const QString &key : menuKeys)
                QCOMPARE(settings::textInFileForTesting(key), count);
        }
        // No save left a new file behind.
        QStringList left = entriesOf(folder.path());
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
        if (lock == u"closed folder")
            QVERIFY(QFile::setPermissions(folder.path(), QFile::WriteOwner | QFile::ExeOwner));
        const auto allowAll = [&] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        const auto restore = qScopeGuard(allowAll);

        QProcess saver;
        saver.setProcessChannelMode(QProcess::MergedChannels);
        saver.start(saverProgram(), user.saverArguments(path) + QStringList{"save", "Name", "3"});
        QVERIFY(saver.waitForFinished(30000));
        QVERIFY2(saver.exitStatus() == QProcess::NormalExit && saver.exitCode() == 0,
                 saver.readAll().constData());
        allowAll();
        QCOMPARE(bytesOf(path), QByteArray("[display]\nName=3\n"));
        QCOMPARE(entriesOf(folder.path()), QStringList({"Quenzo.ini", "Quenzo.ini.lock"}));
        if (lock != u"closed folder")
            QCOMPARE(modeOf(lockPath), lockMode);
        QCOMPARE(entriesOf(elsewhere.path()),
                 lock == u"link" ? QStringList{"target"} : QStringList());
        if (lock == u"link")
            QCOMPARE(bytesOf(target), QByteArray("kept\n"));
    }

    // A lock file that may only be read, and a folder at the lock file's path,
    // keep saves apart as well: while another user's program holds it, a save
    // that may not wait writes nothing.
    void readOnlyLockKeepsSavesApart_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("lock file that may only be read") << false;
        QTest::newRow("folder at the lock's path") << true;
    }

    void readOnlyLockKeepsSavesApart()
    {
        QFETCH(bool, folder);
        const OtherUser user;
        QTemporaryDir settingsFolder;
        const QString path = settingsFolder.filePath(QStringLiteral("Quenzo.ini"));
        const QString lockPath = path + QStringLiteral(".lock");
        if (folder) {
            QVERIFY(QDir().mkdir(lockPath));
        } else {
            writeBytes(lockPath, "");
            QVERIFY(QFile::setPermissions(lockPath, user.mayOnlyRead()));
        }
        QVERIFY(user.own(settingsFolder.path()));
        settings::useFileForTesting(path);

        QProcess holder;
        holder.setProcessChannelMode(QProcess::MergedChannels);
        holder.start(saverProgram(), user.saverArguments(path) + QStringList{"hold"});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
        settings::setLockWaitForTesting({});
        QCOMPARE(settings::save(eachAChoice({{QStringLiteral("Name"), QStringLiteral("Ann")}})),
                 settings::SaveResult::NewTextsNotStored);
        QVERIFY(!QFile::exists(path));

        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Ann")}}));
        QCOMPARE(bytesOf(path), QByteArray("[display]\nName=Ann\n"));
    }

    // A program holding the lock keeps a save from writing; once it is killed,
    // the lock is free at once.
    void lockOfAKilledProgramDelaysNothing()
    {
        QProcess holder;
        holder.start(saverProgram(), {file(), "hold"});
        QVERIFY(holder.waitForReadyRead(30000));
        QCOMPARE(holder.readLine(), QByteArray("held\n"));
        settings::setLockWaitForTesting({});
        QCOMPARE(settings::save(eachAChoice({{QStringLiteral("Name"), QStringLiteral("Ann")}})),
                 settings::SaveResult::NewTextsNotStored);
        QVERIFY(!QFile::exists(file()));

        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(saved({{QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nAge=30\nName=Ann\n"));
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
