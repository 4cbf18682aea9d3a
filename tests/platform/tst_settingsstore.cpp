#include "platform/settingsstore.h"
#include "qtsettingsfiles.h"
#include "storetestcase.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace quenzo;
using namespace quenzo::test;

Q_DECLARE_METATYPE(quenzo::settings::SaveResult)

namespace {

ino_t inodeOf(const QString &path)
{
    struct stat status
    {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestSettingsStore : public StoreTestCase
{
    Q_OBJECT

private slots:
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
        // U+FEFF after every kind of escape, and where a file's mark would stand.
        const QChar mark(0xFEFF);
        QTest::newRow("mark after a quote") << QStringLiteral("a\"") + mark;
        QTest::newRow("mark after a backslash") << QStringLiteral("a\\") + mark + u'b';
        QTest::newRow("mark after a tab") << QStringLiteral("a\t") + mark;
        QTest::newRow("mark after a line break") << QStringLiteral("a\n") + mark;
        QTest::newRow("mark after a control") << QString::fromUtf16(u"a\x01") + mark;
        QTest::newRow("mark after a NUL") << QString::fromUtf16(u"a\0", 2) + mark;
        QTest::newRow("mark after an escaped digit") << QString::fromUtf16(u"a\x01" "5") + mark;
        QTest::newRow("mark in quotes") << QStringLiteral("a, ") + mark;
        QTest::newRow("mark after a blank") << QStringLiteral(" ") + mark;
        QTest::newRow("mark after an at sign") << QStringLiteral("@") + mark;
        QTest::newRow("mark first") << mark + QStringLiteral("abc");
        QTest::newRow("mark after a leading tab") << QStringLiteral("\t") + mark;
        QTest::newRow("marks only") << QString(3, mark);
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
        QVERIFY(saved(entries));
        QCOMPARE(settings::read(QStringLiteral("Name"), QStringLiteral("default")), text);
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("default")), "30");

        QTemporaryDir other;
        const QString qtFile = other.filePath(QStringLiteral("qt.ini"));
        writeWithQSettings(qtFile, entries);
        settings::useFileForTesting(qtFile);
        QCOMPARE(settings::read(QStringLiteral("Name"), QStringLiteral("default")), text);

        QCOMPARE(bytesOf(file()), bytesOf(qtFile));
        QVERIFY(QFile::copy(file(), other.filePath(QStringLiteral("ours.ini"))));
        QCOMPARE(readWithQSettings(other.filePath(QStringLiteral("ours.ini")), "Name"),
                 asQtReadsIt(text));
    }

    void valuesLiveInTheDisplaySection()
    {
        QVERIFY(saved({{QStringLiteral("MyOption"), QStringLiteral("1")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nMyOption=1\n"));
    }

    void keyNeverWrittenReadsAsAbsent()
    {
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("fallback")),
                 QStringLiteral("fallback"));
        QVERIFY(settings::textInFileForTesting(QStringLiteral("Age")).isNull());
        QVERIFY(saved({{QStringLiteral("Age"), QString()}}));
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("fallback")), QString());
        const QString stored = settings::textInFileForTesting(QStringLiteral("Age"));
        QVERIFY(!stored.isNull() && stored.isEmpty());
    }

    void saveStoresAllEntries()
    {
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Ann")},
                       {QStringLiteral("num"), QStringLiteral("2")}}));
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Ann"));
        QCOMPARE(settings::read(QStringLiteral("num"), QString()), QStringLiteral("2"));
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
        QTest::newRow("lone CR") << QByteArray("[display]\rName=Ann\r[other]\rk=v\r") << "Ann";
        QTest::newRow("mixed line ends") << QByteArray("[x]\r\n[display]\rAge=3\nName=Ann\r\n[other]\rk=v") << "Ann";
        QTest::newRow("LF CR") << QByteArray("[display]\n\rName=Ann\n\r") << "Ann";
        QTest::newRow("quotes over lines") << QByteArray("[display]\nName=\"A\r\n[x]\n\" B\nAge=3\n") << "A\r\n[x]\nB";
        QTest::newRow("backslash at line end") << QByteArray("[display]\nName=An\\\r\nn\n") << "Ann";
        QTest::newRow("escaped line end and blanks") << QByteArray("[display]\nName=Ann\\\n  \n") << "Ann";
        QTest::newRow("unclosed quote") << QByteArray("[display]\nName=\"Ann ; x\n") << "Ann ; x\n";
        QTest::newRow("list") << QByteArray("[display]\nName=Lee, Ann\n") << "";
        QTest::newRow("quoted comma") << QByteArray("[display]\nName=\"Lee, Ann\"\n") << "Lee, Ann";
        QTest::newRow("bytes") << QByteArray("[display]\nName=@ByteArray(Ann)\n") << "Ann";
        QTest::newRow("rectangle") << QByteArray("[display]\nName=@Rect(1 2 3 4)\n") << "";
        QTest::newRow("not a rectangle") << QByteArray("[display]\nName=@Rect(1 2)\n") << "@Rect(1 2)";
        QTest::newRow("empty value") << QByteArray("[display]\nName=@Invalid()\n") << "";
        QTest::newRow("escaped key and section") << QByteArray("[%64isplay]\nNa%6De=Ann\n") << "Ann";
        QTest::newRow("key with a slash") << QByteArray("[display]\nName\\x=Ann\n") << QString();
        QTest::newRow("comment after the section") << QByteArray("[display] ; mine\nName=Ann\n") << "Ann";
        QTest::newRow("section without ']'") << QByteArray("[display\nName=Ann\n") << "Ann";
        QTest::newRow("mark inside a value") << QByteArray("[display]\nName=A\xEF\xBB\xBFn\n") << QString::fromUtf16(u"A\ufeffn");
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
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("New")},
                       {QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(file()), QByteArray("top=1\n; note\n\n"
                                             "[General]\ng=1\n\n"
                                             "[a]\n\n"
                                             "[display]\nAge=30\nName=New\nname=lower\nzeta=2\n\n"
                                             "[zz]\nk = \"v\" ; kept\n"));

        writeBytes(file(), "[display]\nName=Bob\nbroken line\n");
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Bob"));
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Cy")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nName=Cy\n"));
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
        QVERIFY(saved(entries));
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
        const QString path = inFolder(QStringLiteral("unwritten/settings.ini"));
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

        QVERIFY(saved(entries));
        if (content.isEmpty()) {
            QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
        } else {
            QCOMPARE(inodeOf(path), inode);
            QCOMPARE(QFileInfo(path).lastModified(), modified);
            QCOMPARE(bytesOf(path), content);
        }
    }

    // Stores that cannot be written, whoever runs the test unless it says otherwise.
    void failedSaveKeepsTheFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("pipe in the file's place") << "pipe";
        QTest::newRow("file in the folder's place") << "file above";
        QTest::newRow("file that cannot be replaced") << "long name";
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("write that stops part-way") << "size limit";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("unreadable file") << "unreadable file";
    }

    void failedSaveKeepsTheFile()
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
        const QString folder = inFolder(QStringLiteral("store"));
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
        } else if (fault == u"pipe") {
            // Nothing ever writes into it: reading it would wait for good.
            path = folder + QStringLiteral("/settings.ini");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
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
        const settings::SaveResult result = settings::save(eachAChoice(entries));
        const settings::SaveResult again = settings::save(eachAChoice(entries));
        limitSize(softLimit);
        std::signal(SIGXFSZ, oldSignal);

        // The texts were never read, so they are new.
        QCOMPARE(result, settings::SaveResult::NewTextsNotStored);
        QCOMPARE(again, settings::SaveResult::NewTextsNotStored);
        allowAll();
        if (QFileInfo(path).isFile())
            QCOMPARE(bytesOf(path), good);
        // No new file is left behind; the lock file may be.
        QStringList left = entriesOf(folder);
        left.removeAll(QFileInfo(path).fileName() + QStringLiteral(".lock"));
        QCOMPARE(left.size(), 1);
    }

    // A save that fails keeps its texts in use, merged over those of earlier
    // failed saves; the next save that succeeds writes them with its own.
    void unsavedTextsStayInUseUntilSaved()
    {
        writeBytes(file(), "[display]\nAge=30\nName=Old\n");
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QVERIFY(!saved({{QStringLiteral("Name"), QStringLiteral("New")},
                        {QStringLiteral("num"), QStringLiteral("2")}}));
        QVERIFY(!saved({{QStringLiteral("Age"), QStringLiteral("31")},
                        {QStringLiteral("num"), QStringLiteral("3")}}));
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("New"));
        QCOMPARE(settings::read(QStringLiteral("Age"), QString()), QStringLiteral("31"));
        QCOMPARE(settings::read(QStringLiteral("num"), QString()), QStringLiteral("3"));
        QCOMPARE(settings::read(QStringLiteral("best"), QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(settings::textInFileForTesting(QStringLiteral("Name")), QStringLiteral("Old"));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nAge=30\nName=Old\n"));

        // This save's own text is the file's, yet the unsaved ones are written.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(saved({{QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nAge=30\nName=New\nnum=3\n"));

        // Saved, they are forgotten: the file speaks again.
        writeBytes(file(), "[display]\nName=Other\n");
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Other"));
        QCOMPARE(settings::read(QStringLiteral("num"), QStringLiteral("d")), QStringLiteral("d"));

        // Another store forgets them too.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QVERIFY(!saved({{QStringLiteral("Name"), QStringLiteral("Lost")}}));
        settings::useFileForTesting(file());
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Other"));
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    }

    // What earlier versions left at the lock's path neither delays nor fails a
    // save: no save waits here at all.
    void leftoverLockDelaysNothing_data()
    {
        QTest::addColumn<QByteArray>("content"); // a null one: a folder
        QTest::newRow("empty lock file") << QByteArray("");
        QTest::newRow("lock file of a program long gone") << QByteArray("4242\nquenzo\nhost\n");
        QTest::newRow("folder in the lock's place") << QByteArray();
    }

    void leftoverLockDelaysNothing()
    {
        QFETCH(QByteArray, content);
        const QString lock = file() + QStringLiteral(".lock");
        if (content.isNull())
            QVERIFY(QDir().mkpath(lock));
        else
            writeBytes(lock, content);
        const auto removeLock = qScopeGuard([&] {
            QFile::remove(lock);
            QDir().rmdir(lock);
        });
        settings::setLockWaitForTesting({});
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Ann")}}));
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Bo")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nName=Bo\n"));
        QCOMPARE(QFileInfo(lock).isDir(), content.isNull());
    }

    // Hand-edited files: a save keeps every line outside the program's section as
    // it stands, ended by LF, and every other value reads as before, through Qt's
    // settings class and through the store.
    // clang-format off
    void rewriteOfHandEditedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::newRow("lone CR")
            << QByteArray("[display]\rName=Ann\r[other]\rk=v\r")
            << QByteArray("[display]\nName=New\n\n[other]\nk=v\n");
        QTest::newRow("mixed line ends")
            << QByteArray("top=1\r; note\r\n\r\n[zz]\r\nk=\"a\r\nb\"\r\n\r\n[display]\rName=Ann\r\nAge=3\n[other]\rk=v")
            << QByteArray("top=1\n; note\n\n[display]\nAge=3\nName=New\n\n[other]\nk=v\n\n[zz]\nk=\"a\r\nb\"\n");
        QTest::newRow("value over lines last in the file")
            << QByteArray("[a]\nk=\"x\r\n[display]\nName=Old")
            << QByteArray("[a]\nk=\"x\r\n[display]\nName=Old\"\n\n[display]\nName=New\n");
        QTest::newRow("backslash last in the file")
            << QByteArray("[a]\nk=x\\")
            << QByteArray("[a]\nk=x\n\n[display]\nName=New\n");
        QTest::newRow("form feed before a key that starts with '['")
            << QByteArray("[display]\n\f[x=1\nAge=3\n\v[y=2\n")
            << QByteArray("[display]\nAge=3\nName=New\n%5Bx=1\n%5By=2\n");
        QTest::newRow("escaped CR and a backslash last in the file")
            << QByteArray("[display]\nAge=30\\\r\\")
            << QByteArray("[display]\nAge=30\\\n\nName=New\n");
        QTest::newRow("blanks before a backslash last in the file")
            << QByteArray("[display]\nAge=30 \\")
            << QByteArray("[display]\nAge=30 \"\"\nName=New\n");
        // The first bytes of a character, never finished, read as nothing there.
        QTest::newRow("blank, part of a character, backslash last in the file")
            << QByteArray("[display]\nAge=30 \xCE\\")
            << QByteArray("[display]\nAge=30 \xCE\"\"\nName=New\n");
        QTest::newRow("tab, three bytes of four, backslash last in the file")
            << QByteArray("[a]\nk=x\t\xF0\x9F\x98\\")
            << QByteArray("[a]\nk=x\t\xF0\x9F\x98\"\"\n\n[display]\nName=New\n");
        // A byte that starts no character reads as U+FFFD, which is kept anyway.
        QTest::newRow("blank, stray byte, backslash last in the file")
            << QByteArray("[display]\nAge=30 \xFF\\")
            << QByteArray("[display]\nAge=30 \xFF\nName=New\n");
    }
    // clang-format on

    void rewriteOfHandEditedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, rewritten);
        writeBytes(file(), content);
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("New")}}));
        QCOMPARE(bytesOf(file()), rewritten);
        QVariantMap before = readAllWithQSettings(content);
        QVariantMap after = readAllWithQSettings(rewritten);
        QCOMPARE(after.take(QStringLiteral("display/Name")).toString(), QStringLiteral("New"));
        before.remove(QStringLiteral("display/Name"));
        QCOMPARE(after, before);
        settings::useFileForTesting(file());
        for (auto value = before.cbegin(); value != before.cend(); ++value) {
            if (value.key().startsWith(u"display/"))
                QCOMPARE(settings::read(value.key().sliced(8), QString()), value->toString());
        }
    }

    // A save that cannot write the file says whether a text is new: one that
    // differs from what the file held under its key when this run last read or
    // wrote it (for a key it did not hold, from the default of the first read), or
    // whose key was never read.
    // clang-format off
    void failedSaveSaysWhetherATextIsNew_data()
    {
        // In order: "read KEY=DEFAULT" reads; "save KEY=TEXT" saves, and stores;
        // "file KEY=TEXT" is another program's save of the file.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("age"); // the text that the failed save has under "Age"
        QTest::addColumn<settings::SaveResult>("result");
        const QStringList stored{"file Age=30", "read Age=1"};
        QTest::newRow("the stored text") << stored << "30" << settings::SaveResult::NotStored;
        QTest::newRow("the default read") << QStringList{"read Age=7"} << "7" << settings::SaveResult::NotStored;
        QTest::newRow("another text") << QStringList{"read Age=7"} << "8" << settings::SaveResult::NewTextsNotStored;
        QTest::newRow("never read") << QStringList{"read MyOption=7"} << "7" << settings::SaveResult::NewTextsNotStored;
        QTest::newRow("a later default") << QStringList{"read Age=7", "read Age=8"} << "8" << settings::SaveResult::NewTextsNotStored;
        QTest::newRow("the text saved") << stored + QStringList{"save Age=31"} << "31" << settings::SaveResult::NotStored;
        QTest::newRow("changed back after a save") << stored + QStringList{"save Age=31"} << "30" << settings::SaveResult::NewTextsNotStored;
        const QStringList another = stored + QStringList{"save Age=31", "file Age=32", "read Age=1"};
        QTest::newRow("another program's text, read") << another << "32" << settings::SaveResult::NotStored;
        QTest::newRow("the own text after another program's") << another << "31" << settings::SaveResult::NewTextsNotStored;
    }
    // clang-format on

    void failedSaveSaysWhetherATextIsNew()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, age);
        QFETCH(settings::SaveResult, result);
        writeBytes(file(), "[display]\n");
        for (const QString &step : std::as_const(steps)) {
            const QString key = step.section(u' ', 1).section(u'=', 0, 0);
            const QString text = step.section(u'=', 1);
            if (step.startsWith(u"read "))
                settings::read(key, text);
            else if (step.startsWith(u"save "))
                QVERIFY(saved({{key, text}}));
            else
                writeBytes(file(), "[display]\n" + key.toUtf8() + '=' + text.toUtf8() + '\n');
        }
        // "Name" is not in the file, so every save has something to write.
        settings::read(QStringLiteral("Name"), QStringLiteral("Ann"));
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
        QCOMPARE(settings::save(eachAChoice({{QStringLiteral("Name"), QStringLiteral("Ann")},
                                             {QStringLiteral("Age"), age}})),
                 result);
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    }

    // Something that cannot be removed where a save makes its new file does not
    // stop the save: it writes a new file of another name, and leaves that thing.
    void newFilesPlaceTakenStopsNoSave()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quenzo.ini"));
        QVERIFY(QDir().mkpath(path + QStringLiteral(".new")));
        writeBytes(path + QStringLiteral(".new/kept"), "kept\n");
        settings::useFileForTesting(path);
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Ann")}}));
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("Bo")}}));
        QCOMPARE(bytesOf(path), QByteArray("[display]\nName=Bo\n"));
        QCOMPARE(bytesOf(path + QStringLiteral(".new/kept")), QByteArray("kept\n"));
        QCOMPARE(entriesOf(folder.path()),
                 QStringList({"Quenzo.ini", "Quenzo.ini.lock", "Quenzo.ini.new"}));
    }

    // A settings file reached through links is replaced where it lies, and the
    // links stay. A link that leads nowhere makes the file where it leads; links
    // that lead round in a circle are replaced by the file at the settings path,
    // whichever link the system's limit of links would stop at.
    // clang-format off
    void linksLeadToTheFileSaved_data()
    {
        // Beside the settings file's real one, "c.ini"; a link to "b.ini" names it
        // with its folder, the others by name alone. "../other/" is a folder beside
        // the settings folder.
        QTest::addColumn<QStringList>("links"); // NAME>TARGET
        QTest::addColumn<QString>("holding");   // the file that holds the save
        QTest::newRow("one link") << QStringList{"Quenzo.ini>c.ini"} << "c.ini";
        QTest::newRow("two links") << QStringList{"Quenzo.ini>b.ini", "b.ini>c.ini"} << "c.ini";
        QTest::newRow("two links, the last to nothing") << QStringList{"Quenzo.ini>b.ini", "b.ini>d.ini"} << "d.ini";
        QTest::newRow("links in a circle") << QStringList{"Quenzo.ini>b.ini", "b.ini>Quenzo.ini"} << "Quenzo.ini";
        QTest::newRow("three links in a circle, one outside")
            << QStringList{"Quenzo.ini>../other/x.ini", "../other/x.ini>../settings/b.ini", "b.ini>Quenzo.ini"}
            << "Quenzo.ini";
    }
    // clang-format on

    void linksLeadToTheFileSaved()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, holding);
        QTemporaryDir root;
        const QDir folder(root.filePath(QStringLiteral("settings")));
        QVERIFY(QDir().mkpath(folder.path()));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("other"))));
        const QByteArray old("[display]\nName=Old\n");
        writeBytes(folder.filePath(QStringLiteral("c.ini")), old);
        QStringList names{"Quenzo.ini.lock", "c.ini", holding};
        for (const QString &link : std::as_const(links)) {
            const QString name = link.section(u'>', 0, 0);
            QString target = link.section(u'>', 1);
            if (target == u"b.ini")
                target = folder.filePath(target);
            QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                               QFile::encodeName(folder.filePath(name)).constData()),
                     0);
            if (!name.startsWith(u"../"))
                names.append(name);
        }
        settings::useFileForTesting(folder.filePath(QStringLiteral("Quenzo.ini")));
        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("New")}}));

        QCOMPARE(bytesOf(folder.filePath(holding)), QByteArray("[display]\nName=New\n"));
        QVERIFY(!QFileInfo(folder.filePath(holding)).isSymLink());
        if (holding != u"c.ini")
            QCOMPARE(bytesOf(folder.filePath(QStringLiteral("c.ini"))), old);
        for (const QString &link : std::as_const(links)) {
            const QString name = link.section(u'>', 0, 0);
            if (name != holding)
                QCOMPARE(QFileInfo(folder.filePath(name)).symLinkTarget(),
                         QDir::cleanPath(folder.filePath(link.section(u'>', 1))));
        }
        names.removeDuplicates();
        names.sort();
        QCOMPARE(entriesOf(folder.path()), names);
    }

    // A save by the superuser leaves another user's file to that user, with its
    // group and permissions, so that the user's own runs can still save it.
    void replacedFileKeepsItsOwner()
    {
        if (::geteuid() != 0)
            QSKIP("Only the superuser may give a file to another user: run the test as root "
                  "to see a save keep the file's owner.");
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody != nullptr);
        writeBytes(file(), "[display]\nName=Old\n");
        const QByteArray name = QFile::encodeName(file());
        QCOMPARE(::chown(name.constData(), nobody->pw_uid, nobody->pw_gid), 0);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        const ino_t inode = inodeOf(file());

        QVERIFY(saved({{QStringLiteral("Name"), QStringLiteral("New")}}));
        QCOMPARE(bytesOf(file()), QByteArray("[display]\nName=New\n"));
        QVERIFY(inodeOf(file()) != inode);
        struct stat status
        {};
        QCOMPARE(::stat(name.constData(), &status), 0);
        QCOMPARE(status.st_uid, nobody->pw_uid);
        QCOMPARE(status.st_gid, nobody->pw_gid);
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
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
        QCOMPARE(settings::filePath(), path);
        QVERIFY(!saved({{QStringLiteral("Name"), QStringLiteral("Ann")}}));

        QVERIFY(QDir().rmdir(path));
        QVERIFY(saved({{QStringLiteral("Age"), QStringLiteral("30")}}));
        QCOMPARE(bytesOf(path), QByteArray("[display]\nAge=30\nName=Ann\n"));
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Ann"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
