/*
 * Tests the About box: its title and version texts, which keys close it, how System Info finds and
 * starts a program through the test's machine-wide key store, and how getKeyValue reads values
 * from that store. Each test builds a TestEnvironment, whose key store is registry.reg in the
 * test's folder; the tests write that file in the .reg text form and load or show the box through
 * form<AboutBox>. Messages are collected rather than shown, so the unavailable message is checked
 * through env.messages().
 */
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/registry.h"
#include "testenv.h"
#include "windows/about/aboutbox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdint>

using namespace quenzo;

namespace {

// The message shown when System Info can start no program; it comes with an empty title.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Writes the machine-wide key store of the test; "%FOLDER%" stands for the
// test's own folder.
void writeKeyStore(const test::TestEnvironment &env, QString content)
{
    // The placeholder is replaced before writing, and any earlier content is truncated, so each
    // call leaves only this content.
    content.replace(QStringLiteral("%FOLDER%"), env.folder());
    QFile file(env.folder() + QStringLiteral("/registry.reg"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
}

// A program that leaves a mark beside itself when it runs.
void writeMarkingProgram(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A shell script that creates an empty file named after itself plus ".ran", so a test can tell
    // that it ran by waiting for that file.
    file.write("#!/bin/sh\n: > \"$0.ran\"\n");
    file.close();
    // Without the owner's execute bit the script could not be started as a program.
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

// Under kPathKey the PATH value names the program itself; under kFolderKey the MSINFO value names
// a folder where MSINFO32.EXE is looked for, as the rows of startSysInfo_data show.
const QString kPathKey =
    QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n");
const QString kFolderKey =
    QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n");

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void loadSetsTitleAndVersion()
    {
        test::TestEnvironment env;
        AboutBox &about = form<AboutBox>.show();
        QCOMPARE(about.windowTitle(), QStringLiteral("About Quenzo"));
        QCOMPARE(about.titleLabel->text(), QStringLiteral("Quenzo"));
        QCOMPARE(about.versionLabel->text(), QStringLiteral("Version 2.0.0"));
        QCOMPARE(about.sysInfoButton->text(), QStringLiteral("&System Info..."));
        QVERIFY(!about.iconPicture->pixmap().isNull());
    }

    // OK is the default and the cancel button.
    void keysThatClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("closes");

        QTest::newRow("Enter on OK") << int(Qt::Key_Return) << "cmdOK" << true;
        // Keypad Enter sent to the window itself also closes it.
        QTest::newRow("keypad Enter on the window") << int(Qt::Key_Enter) << "frmAboutQZ2" << true;
        QTest::newRow("Esc on OK") << int(Qt::Key_Escape) << "cmdOK" << true;
        QTest::newRow("Esc on System Info") << int(Qt::Key_Escape) << "cmdSysInfo" << true;
        // Enter on the other button presses that button instead.
        QTest::newRow("Enter on System Info") << int(Qt::Key_Return) << "cmdSysInfo" << false;
        QTest::newRow("another key") << int(Qt::Key_A) << "frmAboutQZ2" << false;
    }

    void keysThatClose()
    {
        QFETCH(int, key);
        QFETCH(QString, target);
        QFETCH(bool, closes);

        test::TestEnvironment env;
        AboutBox &about = form<AboutBox>.show();
        // The window itself is matched by its object name, and other targets by a child's object
        // name; findChild gives null when none matches, which fails the QVERIFY below.
        QWidget *receiver = target == about.objectName() ? &about
                                                         : about.findChild<QWidget *>(target);
        QVERIFY(receiver);
        QTest::keyClick(receiver, Qt::Key(key));
        // Closing unloads the box, so isLoaded tells whether the key closed it.
        QCOMPARE(form<AboutBox>.isLoaded(), !closes);
        // System Info pressed by Enter finds no key store here.
        QCOMPARE(env.messages().size(), target == QLatin1String("cmdSysInfo") && !closes ? 1 : 0);
    }

    void okButtonCloses()
    {
        test::TestEnvironment env;
        AboutBox &about = form<AboutBox>.show();
        // A mouse click on OK unloads the box just as Enter or Esc do.
        QTest::mouseClick(about.okButton, Qt::LeftButton);
        QVERIFY(!form<AboutBox>.isLoaded());
    }

    // clang-format off
    void startSysInfo_data()
    {
        QTest::addColumn<QString>("store");       // a null string: no store file
        QTest::addColumn<bool>("withProgram");    // MSINFO32.EXE in the test's folder
        QTest::addColumn<QString>("started");     // a marking program that must run
        QTest::addColumn<bool>("unavailable");    // the message is shown

        const QString program = QStringLiteral("%FOLDER%/sysinfo");
        const QString inFolder = QStringLiteral("%FOLDER%/MSINFO32.EXE");
        const QString folderValue = kFolderKey + QStringLiteral("\"MSINFO\"=\"%FOLDER%\"\n");
        const QString noProgram;

        // PATH names the marking script in the test's folder, so it must run and no message is
        // shown.
        QTest::newRow("path recorded")
            << kPathKey + "\"PATH\"=\"" + program + "\"\n" << false << program << false;
        // /bin/true starts but leaves no mark, so only the absence of a message is checked.
        QTest::newRow("path of a system program")
            << kPathKey + "\"PATH\"=\"/bin/true\"\n" << false << noProgram << false;
        QTest::newRow("no store") << QString() << false << noProgram << true;
        QTest::newRow("no key") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"PATH\"=\"/bin/true\"\n"
                                << false << noProgram << true;
        QTest::newRow("no value") << kPathKey + "\"Path2\"=\"/bin/true\"\n" << false << noProgram
                                  << true;
        // The PATH value has the expandable string type, which getKeyValue does not read, so no
        // program is found.
        QTest::newRow("expandable string")
            << kPathKey + "\"PATH\"=hex(2):2f,00,62,00,69,00,6e,00,2f,00,74,00,00,00\n" << false
            << noProgram << true;
        QTest::newRow("empty path") << kPathKey + "\"PATH\"=\"\"\n" << false << noProgram << true;
        QTest::newRow("program that cannot start")
            << kPathKey + "\"PATH\"=\"%FOLDER%/missing\"\n" << false << noProgram << true;
        // The store file exists but has no execute bit, so starting it fails.
        QTest::newRow("not a program") << kPathKey + "\"PATH\"=\"%FOLDER%/registry.reg\"\n"
                                       << false << noProgram << true;
        QTest::newRow("folder with the program") << folderValue << true << inFolder << false;
        QTest::newRow("folder without the program") << folderValue << false << noProgram << true;
        // MSINFO32.EXE is written, but MSINFO names a subfolder that does not exist, so it is not
        // found.
        QTest::newRow("folder missing") << kFolderKey + "\"MSINFO\"=\"%FOLDER%/none\"\n" << true
                                        << noProgram << true;
        // The PATH value cannot be read, so the folder key is tried next and its program runs.
        QTest::newRow("unusable path, folder with the program")
            << kPathKey + "\"PATH\"=hex(2):00,00\n" + folderValue << true << inFolder << false;
    }
    // clang-format on

    void startSysInfo()
    {
        QFETCH(QString, store);
        QFETCH(bool, withProgram);
        QFETCH(QString, started);
        QFETCH(bool, unavailable);

        test::TestEnvironment env;
        // A null store writes no file, which is the "no store" row.
        if (!store.isNull())
            writeKeyStore(env, store);
        // The marking sysinfo script is always written, so the rows whose PATH names it can start
        // it.
        writeMarkingProgram(env.folder() + QStringLiteral("/sysinfo"));
        if (withProgram)
            writeMarkingProgram(env.folder() + QStringLiteral("/MSINFO32.EXE"));
        // The expected mark path gets the real folder, matching what writeKeyStore put in the
        // store.
        started.replace(QStringLiteral("%FOLDER%"), env.folder());

        AboutBox &about = form<AboutBox>.show();
        QTest::mouseClick(about.sysInfoButton, Qt::LeftButton);

        if (unavailable) {
            QCOMPARE(env.messages().size(), 1);
            QCOMPARE(env.messages().first().text, kUnavailable);
            QCOMPARE(env.messages().first().title, QString());
        } else {
            QVERIFY(env.messages().isEmpty());
        }
        if (!started.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started + QStringLiteral(".ran")), 5000);
        // System Info never closes the box, whether or not a program started.
        QVERIFY(form<AboutBox>.isLoaded());
    }

    // Only strings and 32-bit numbers are read; any other type gives false and
    // an empty text.
    // clang-format off
    void getKeyValue_data()
    {
        QTest::addColumn<QString>("valueLine");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");

        QTest::newRow("string") << "\"V\"=\"/usr/bin/hardinfo\"" << true << "/usr/bin/hardinfo";
        QTest::newRow("empty string") << "\"V\"=\"\"" << true << "";
        QTest::newRow("number") << "\"V\"=dword:0000002a" << true << "42";
        // dword:ffffffff is read as the unsigned 4294967295, not as -1.
        QTest::newRow("large number") << "\"V\"=dword:ffffffff" << true << "4294967295";
        QTest::newRow("expandable string")
            << "\"V\"=hex(2):25,00,41,00,25,00,00,00" << false << "";
        QTest::newRow("binary") << "\"V\"=hex:01,02" << false << "";
        QTest::newRow("multi-string") << "\"V\"=hex(7):41,00,00,00,00,00" << false << "";
        QTest::newRow("64-bit number")
            << "\"V\"=hex(b):01,00,00,00,00,00,00,00" << false << "";
        // The key holds only "W", so the asked-for "V" is missing.
        QTest::newRow("missing value") << "\"W\"=\"x\"" << false << "";
        // A 1023-character string is read but a 1024-character one fails, so the length limit lies
        // between the two.
        QTest::newRow("longest string") << "\"V\"=\"" + QString(1023, u'a') + "\"" << true
                                        << QString(1023, u'a');
        QTest::newRow("string too long") << "\"V\"=\"" + QString(1024, u'a') + "\"" << false
                                         << "";
    }
    // clang-format on

    void getKeyValue()
    {
        QFETCH(QString, valueLine);
        QFETCH(bool, read);
        QFETCH(QString, text);

        test::TestEnvironment env;
        writeKeyStore(env,
                      QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n") + valueLine + u'\n');
        // The value starts as "before", so the rows that fail show it being cleared to an empty
        // text.
        QString value = QStringLiteral("before");
        const std::int16_t result = form<AboutBox>.load().getKeyValue(
            registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"),
            value);
        // getKeyValue returns -1 on a successful read and 0 otherwise, as a 16-bit integer.
        QCOMPARE(result, read ? std::int16_t(-1) : std::int16_t(0));
        QCOMPARE(value, text);
    }

    void getKeyValueOfAMissingKeyOrRoot()
    {
        test::TestEnvironment env;
        writeKeyStore(env, QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n\"V\"=\"x\"\n"));
        QString value = QStringLiteral("before");
        AboutBox &about = form<AboutBox>.load();
        QCOMPARE(about.getKeyValue(registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\None"),
                                   QStringLiteral("V"), value),
                 std::int16_t(0));
        // A key that is missing also clears the value.
        QCOMPARE(value, QString());
        value = QStringLiteral("before");
        // A root value under which the store holds no key also gives 0 and an empty text.
        QCOMPARE(about.getKeyValue(static_cast<std::int32_t>(0x80000001u),
                                   QStringLiteral("SOFTWARE\\Test"), QStringLiteral("V"), value),
                 std::int16_t(0));
        QCOMPARE(value, QString());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
