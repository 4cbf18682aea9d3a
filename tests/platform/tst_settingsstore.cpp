#include "platform/messagebox.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace quenzo;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString failureText(const QString &path)
{
    return QStringLiteral("Your choices could not be saved in the settings file\n%1.\n"
                          "They stay in use until the program ends.")
        .arg(path);
}

// Writes the entries into a file as Qt's own settings class does.
void writeWithQSettings(const QString &path, const QList<settings::Entry> &entries)
{
    QSettings qt(path, QSettings::IniFormat);
    qt.beginGroup(QStringLiteral("display"));
    for (const auto &[key, value] : entries)
        qt.setValue(key, value);
    qt.endGroup();
    qt.sync();
    QCOMPARE(qt.status(), QSettings::NoError);
}

// Reads a key of a file as Qt's own settings class does; each path must be new to
// the test program, since that class keeps the files it has read.
QString readWithQSettings(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat)
        .value(QStringLiteral("display/") + key, QStringLiteral("(absent)"))
        .toString();
}

ino_t inodeOf(const QString &path)
{
    struct stat status
    {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QList<std::pair<QString, QString>> m_shown;

    QString file() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

private slots:
    void init()
    {
        settings::useFileForTesting(file());
        m_shown.clear();
        setMessageHook([this](const QString &text, const QString &title) {
            m_shown.append({text, title});
        });
    }

    void cleanup()
    {
        setMessageHook(nullptr);
        QFile::remove(file());
        settings::useFileForTesting({});
    }

    // clang-format off
    void valuesAsQSettingsWritesThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "True";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks around") << "  Ann Lee  ";
        QTest::newRow("blank") << " ";
        QTest::newRow("comma") << "Lee, Ann";
        QTest::newRow("number") << "05";
        QTest::newRow("at sign") << "@Variant(x)";
        QTest::newRow("at signs") << "@@";
        QTest::newRow("quotes and backslash") << "a \"b\" \\c\\";
        QTest::newRow("semicolon and equals") << "a;b=c #d";
        QTest::newRow("accents") << "Zoë Ångström";
        QTest::newRow("emoji") << "x😀y";
        QTest::newRow("line break") << "one\ntwo\r\n";
        QTest::newRow("tabs") << "\ta\tb\t";
        QTest::newRow("control before hex digits") << QString::fromUtf16(u"a\x01" "b5g");
        QTest::newRow("control, blank") << QString::fromUtf16(u"\x1f ");
        QTest::newRow("delete") << QString::fromUtf16(u"x\x7fy");
        QTest::newRow("NUL before hex digits") << QString::fromUtf16(u"n\0" "5f", 4);
        QTest::newRow("NUL, at sign, comma") << QString::fromUtf16(u"@\0,é", 4);
        // Every kind of character above, 100,000 characters in all.
        QTest::newRow("100,000 characters") << QString::fromUtf16(u"Zoë;\"\\\t\x01" "😀").repeated(10000);
    }
    // clang-format on

    // Each text comes back as it was written; the file is byte for byte the one
    // Qt's settings class writes for the same values, and a file that class wrote
    // reads the same.
    void valuesAsQSettingsWritesThem()
    {
        QFETCH(QString, text);
        const QList<settings::Entry> entries{{"Name", text},   {"best", "True"},
                                             {"Age", "30"},    {"MyOption", "1"},
                                             {"New", "False"}, {"better", "False"}};
        QVERIFY(settings::save(entries));
        QCOMPARE(settings::read(QStringLiteral("Name"), QStringLiteral("default")), text);
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("default")), "30");

        QTemporaryDir other;
        const QString qtFile = other.filePath(QStringLiteral("qt.ini"));
        writeWithQSettings(qtFile, entries);
        settings::useFileForTesting(qtFile);
        QCOMPARE(settings::read(QStringLiteral("Name"), QStringLiteral("default")), text);

        QCOMPARE(bytesOf(file()), bytesOf(qtFile));
        QVERIFY(QFile::copy(file(), other.filePath(QStringLiteral("ours.ini"))));
        QCOMPARE(readWithQSettings(other.filePath(QStringLiteral("ours.ini")), "Name"), text);
        QVERIFY(m_shown.isEmpty());
    }

    void valuesLiveInTheDisplaySection()
    {
        QVERIFY(settings::save({{QStringLiteral("MyOption"), QStringLiteral("1")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nMyOption=1\n"));
    }

    void keyNeverWrittenReadsAsAbsent()
    {
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("fallback")),
                 QStringLiteral("fallback"));
        QVERIFY(settings::fileTextForTesting(QStringLiteral("Age")).isNull());
        QVERIFY(settings::save({{QStringLiteral("Age"), QString()}}));
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("fallback")), QString());
        const QString stored = settings::fileTextForTesting(QStringLiteral("Age"));
        QVERIFY(!stored.isNull() && stored.isEmpty());
    }

    void saveStoresAllEntries()
    {
        QVERIFY(settings::save({{QStringLiteral("Name"), QStringLiteral("Ann")},
                                {QStringLiteral("num"), QStringLiteral("2")}}));
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Ann"));
        QCOMPARE(settings::read(QStringLiteral("num"), QString()), QStringLiteral("2"));
        QVERIFY(m_shown.isEmpty());
    }

    // Files written by hand: each is read as Qt's settings class reads it.
    // clang-format off
    void handWrittenFileReadsAsQSettingsReadsIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name"); // a null string: no name stored

        QTest::newRow("blanks around key and '='") << QByteArray("[display]\n  Name \t=  Ann  \n") << "Ann";
        QTest::newRow("CR LF") << QByteArray("[display]\r\nAge=3\r\nName=Ann\r\n") << "Ann";
        QTest::newRow("comments and blank lines")
            << QByteArray("; by hand\n\n[display]\n; the name:\n\n  ;Name=Bo\nName=Ann\n\n") << "Ann";
        QTest::newRow("comment after the value") << QByteArray("[display]\nName=Ann ; Lee\n") << "Ann";
        QTest::newRow("quoted parts") << QByteArray("[display]\nName=\" Ann \"  Lee \"; \"\n") << " Ann Lee ; ";
        QTest::newRow("escapes") << QByteArray("[display]\nName=\\x00e9t\\xE9\\101\\q\\?\\'\n") << "étéA?'";
        QTest::newRow("at signs") << QByteArray("[display]\nName=@@x\n") << "@x";
        QTest::newRow("text marked as text") << QByteArray("[display]\nName=@String(a\\0b)\n") << QString::fromUtf16(u"a\0b", 3);
        QTest::newRow("name in another section") << QByteArray("[other]\nName=Bo\n[display]\nAge=3\n") << QString();
        QTest::newRow("section twice") << QByteArray("[display]\nName=Bo\n[x]\n[display]\nName=Ann\n") << "Ann";
        QTest::newRow("blanks in the section's name") << QByteArray("[ display ]\nName=Ann\n") << "Ann";
        QTest::newRow("line without '='") << QByteArray("[display]\nName\nName=Ann\nbroken\n") << "Ann";
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF[display]\nName=Zoë\n") << "Zoë";
        QTest::newRow("no line end") << QByteArray("[display]\nName=Ann") << "Ann";
    }
    // clang-format on

    void handWrittenFileReadsAsQSettingsReadsIt()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QTemporaryDir other;
        const QString path = other.filePath(QStringLiteral("hand.ini"));
        writeBytes(path, content);
        settings::useFileForTesting(path);
        QCOMPARE(settings::read(QStringLiteral("Name"), QStringLiteral("(absent)")),
                 name.isNull() ? QStringLiteral("(absent)") : name);
        QCOMPARE(readWithQSettings(path, QStringLiteral("Name")),
                 settings::read(QStringLiteral("Name"), QStringLiteral("(absent)")));
    }

    // A rewrite keeps the other sections and the keys the program does not know,
    // and succeeds quietly when a line of the file is one Qt's settings class
    // takes for an error. A file that changed on disk is read afresh.
    void rewriteKeepsTheRestOfTheFile()
    {
        writeBytes(file(), "top=1\r\n; note\n[zz]\nk = \"v\" ; kept\n\n\n"
                           "[display]\nname=lower\nName=Old\nbroken line\n; gone\nzeta = 2\n"
                           "[a]\n[General]\ng=1\n");
        QVERIFY(settings::save({{QStringLiteral("Name"), QStringLiteral("New")},
                                {QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(file()), QByteArray("top=1\n; note\n\n"
                                             "[General]\ng=1\n\n"
                                             "[a]\n\n"
                                             "[display]\nAge=30\nName=New\nname=lower\nzeta=2\n\n"
                                             "[zz]\nk = \"v\" ; kept\n"));
        QVERIFY(m_shown.isEmpty());

        writeBytes(file(), "[display]\nName=Bob\nbroken line\n");
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Bob"));
        QVERIFY(settings::save({{QStringLiteral("Name"), QStringLiteral("Cy")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nName=Cy\n"));
        QVERIFY(m_shown.isEmpty());
    }

    // A file Qt's settings class wrote with other sections is rewritten byte for
    // byte as that class rewrites it.
    void rewriteOfOtherSectionsAsQSettingsDoesIt()
    {
        QTemporaryDir other;
        const QString qtFile = other.filePath(QStringLiteral("qt.ini"));
        {
            QSettings qt(qtFile, QSettings::IniFormat);
            qt.setValue(QStringLiteral("top"), QStringLiteral("a, b"));
            qt.setValue(QStringLiteral("zz/k"), QStringLiteral("1"));
            qt.setValue(QStringLiteral("Apps/x"), QStringLiteral("é"));
            qt.setValue(QStringLiteral("display/zeta"), QStringLiteral("2"));
            qt.setValue(QStringLiteral("display/Name"), QStringLiteral("Old"));
        }
        QVERIFY(QFile::copy(qtFile, file()));
        const QList<settings::Entry> entries{{"Name", "New"}, {"Age", "30"}};
        QVERIFY(settings::save(entries));
        writeWithQSettings(qtFile, entries);
        QCOMPARE(bytesOf(file()), bytesOf(qtFile));
    }

    // clang-format off
    void unchangedSaveWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QList<settings::Entry>>("entries");
        QTest::newRow("same texts") << QByteArray("[display]\nName=Ann\nAge=\n")
                                    << QList<settings::Entry>{{"Age", ""}, {"Name", "Ann"}};
        QTest::newRow("same texts, written by hand") << QByteArray("[display]\n Name = \"Ann\"\n")
                                                     << QList<settings::Entry>{{"Name", "Ann"}};
        QTest::newRow("nothing to save, no file") << QByteArray() << QList<settings::Entry>{};
    }
    // clang-format on

    // Nothing is written, whether or not the file could be: the read-only file is
    // left alone and nobody is told.
    void unchangedSaveWritesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<settings::Entry>, entries);
        const QString path = m_dir.filePath(QStringLiteral("unwritten/settings.ini"));
        settings::useFileForTesting(path);
        if (!content.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            writeBytes(path, content);
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        }
        const auto removeAll = qScopeGuard([&] {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QDir(QFileInfo(path).path()).removeRecursively();
        });
        const ino_t inode = inodeOf(path);
        const QDateTime modified = QFileInfo(path).lastModified();

        QVERIFY(settings::save(entries));
        QVERIFY(m_shown.isEmpty());
        if (content.isEmpty()) {
            QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        } else {
            QCOMPARE(inodeOf(path), inode);
            QCOMPARE(QFileInfo(path).lastModified(), modified);
            QCOMPARE(bytesOf(path), content);
        }
    }

    // Stores that cannot be written, whoever runs the test unless it says otherwise.
    void failedSaveKeepsTheFileAndTellsOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("file in the folder's place") << "file above";
        QTest::newRow("file that cannot be replaced") << "long name";
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("write that stops part-way") << "size limit";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("unreadable file") << "unreadable file";
    }

    void failedSaveKeepsTheFileAndTellsOnce()
    {
        QFETCH(QString, fault);
        // The superuser may write a read-only file too; the store still leaves one
        // alone, by its permission bits.
        const bool byPermissions = fault == u"read-only folder" || fault == u"unreadable file";
        if (byPermissions && ::geteuid() == 0)
            QSKIP("The superuser reads and writes any file or folder.");

        // A good settings file, where there is one, keeps its content.
        const QByteArray good("[display]\nName=Old\n");
        QString path;
        auto writeGoodFile = [&] { writeBytes(path, good); };
        const QString folder = m_dir.filePath(QStringLiteral("store"));
        QVERIFY(QDir().mkpath(folder));
        auto allowAll = [&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        };
        const auto restore = qScopeGuard([&] {
            allowAll();
            QDir(folder).removeRecursively();
        });
        if (fault == u"folder") {
            path = folder + QStringLiteral("/settings.ini");
            QVERIFY(QDir().mkpath(path));
        } else if (fault == u"file above") {
            QFile above(folder + QStringLiteral("/above"));
            QVERIFY(above.open(QIODevice::WriteOnly));
            path = above.fileName() + QStringLiteral("/settings.ini");
        } else if (fault == u"long name") {
            // A name as long as a name can be leaves no room for the new file's name.
            path = folder + u'/' + QString(251, u's') + QStringLiteral(".ini");
            writeGoodFile();
        } else {
            path = folder + QStringLiteral("/settings.ini");
            writeGoodFile();
            if (fault == u"unreadable file")
                QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            else if (fault != u"size limit")
                QVERIFY(QFile::setPermissions(fault == u"read-only file" ? path : folder,
                                              QFile::ReadOwner | QFile::ExeOwner));
        }
        settings::useFileForTesting(path);

        // Files may grow to 100 bytes while the saves run: the new file stops
        // part-way. The signal that the limit raises is ignored, as the write's
        // error tells enough.
        rlimit sizeLimit{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0);
        const rlim_t softLimit = sizeLimit.rlim_cur;
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        auto limitSize = [&](rlim_t limit) {
            sizeLimit.rlim_cur = limit;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &sizeLimit) == 0);
        };
        const QList<settings::Entry> entries{{QStringLiteral("Name"), QString(200, u'N')},
                                             {QStringLiteral("Age"), QStringLiteral("30")}};
        if (fault == u"size limit")
            limitSize(100);
        const bool saved = settings::save(entries);
        const bool savedAgain = settings::save(entries);
        limitSize(softLimit);
        std::signal(SIGXFSZ, oldSignal);

        QVERIFY(!saved);
        QVERIFY(!savedAgain);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().first, failureText(path));
        QCOMPARE(m_shown.first().second, QStringLiteral("Choices Not Saved."));
        allowAll();
        if (QFileInfo(path).isFile())
            QCOMPARE(bytesOf(path), good);
        // No new file is left behind.
        const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(left.size(), 1);
    }

    // A save that fails keeps its texts in use, merged over those of earlier
    // failed saves; the next save that succeeds writes them with its own.
    void unsavedTextsStayInUseUntilSaved()
    {
        writeBytes(file(), "[display]\nAge=30\nName=Old\n");
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QVERIFY(!settings::save({{QStringLiteral("Name"), QStringLiteral("New")},
                                 {QStringLiteral("num"), QStringLiteral("2")}}));
        QVERIFY(!settings::save({{QStringLiteral("Age"), QStringLiteral("31")},
                                 {QStringLiteral("num"), QStringLiteral("3")}}));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("New"));
        QCOMPARE(settings::read(QStringLiteral("Age"), QString()), QStringLiteral("31"));
        QCOMPARE(settings::read(QStringLiteral("num"), QString()), QStringLiteral("3"));
        QCOMPARE(settings::read(QStringLiteral("best"), QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(settings::fileTextForTesting(QStringLiteral("Name")), QStringLiteral("Old"));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nAge=30\nName=Old\n"));

        // This save's own text is the file's, yet the unsaved ones are written.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(settings::save({{QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nAge=30\nName=New\nnum=3\n"));
        QCOMPARE(m_shown.size(), 1);

        // Saved, they are forgotten: the file speaks again.
        writeBytes(file(), "[display]\nName=Other\n");
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Other"));
        QCOMPARE(settings::read(QStringLiteral("num"), QStringLiteral("d")), QStringLiteral("d"));

        // Another store forgets them too.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QVERIFY(!settings::save({{QStringLiteral("Name"), QStringLiteral("Lost")}}));
        settings::useFileForTesting(file());
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Other"));
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    }

    // No lock is taken or heeded: the file is only ever replaced whole.
    void leftoverLockChangesNothing_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("empty lock file") << false;
        QTest::newRow("folder in the lock's place") << true;
    }

    void leftoverLockChangesNothing()
    {
        QFETCH(bool, folder);
        const QString lock = file() + QStringLiteral(".lock");
        if (folder)
            QVERIFY(QDir().mkpath(lock));
        else
            writeBytes(lock, {});
        const auto removeLock = qScopeGuard([&] {
            QFile::remove(lock);
            QDir().rmdir(lock);
        });
        QVERIFY(settings::save({{QStringLiteral("Name"), QStringLiteral("Ann")}}));
        QVERIFY(settings::save({{QStringLiteral("Name"), QStringLiteral("Bo")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nName=Bo\n"));
        QCOMPARE(QFileInfo(lock).isDir(), folder);
        QVERIFY(m_shown.isEmpty());
    }

    // The user's own settings file, in the configuration folder that the
    // environment names.
    void userSettingsFile()
    {
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const auto restore = qScopeGuard([&] {
            if (hadConfig)
                qputenv("XDG_CONFIG_HOME", oldConfig);
            else
                qunsetenv("XDG_CONFIG_HOME");
        });
        settings::useFileForTesting({});
        const QString path = config.filePath(QStringLiteral("Quenzo/Quenzo.ini"));

        QVERIFY(QDir().mkpath(path));
        QVERIFY(!settings::save({{QStringLiteral("Name"), QStringLiteral("Ann")}}));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().first, failureText(path));

        QVERIFY(QDir().rmdir(path));
        QVERIFY(settings::save({{QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(path), QByteArray("[display]\nAge=30\nName=Ann\n"));
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Ann"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
