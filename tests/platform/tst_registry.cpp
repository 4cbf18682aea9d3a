/*
 * Tests a registry reader that looks up keys and values in a text key store at
 * datapaths::machineKeyStore. The store is made of [root\path] section lines followed by
 * "name"=value lines. Each slot writes the store with writeKeyStore inside a fresh
 * TestEnvironment. It then opens a key with registry::Key::open and reads values with query, which
 * return empty optionals when nothing matches. The cases cover the value forms, how sections
 * match, a very long continued value, and stores that are missing or are not regular files.
 */
#include "platform/datapaths.h"
#include "platform/registry.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <cstdint>

using namespace quenzo;
using registry::ValueType;

namespace {

// The key path, written with backslashes as in the store's section headers.
const QString kKey = QStringLiteral("SOFTWARE\\Quenzo Test");

// Truncates and rewrites the whole store as UTF-8; a failing QVERIFY here returns from this helper
// only, so the calling slot carries on.
void writeKeyStore(const QString &content)
{
    QFile file(datapaths::machineKeyStore());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
}

} // namespace

// Needed so that ValueType can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(ValueType)

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    // How the forms of a value line read.
    // clang-format off
    void valueForms_data()
    {
        QTest::addColumn<QString>("valueLine");
        QTest::addColumn<bool>("found");
        QTest::addColumn<ValueType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("number");

        QTest::newRow("string") << "\"V\"=\"/usr/bin/hardinfo\"" << true << ValueType::String
                                << "/usr/bin/hardinfo" << 0u;
        QTest::newRow("escaped backslash and quote")
            << "\"V\"=\"C:\\\\Tools\\\\\\\"x\\\"\"" << true << ValueType::String
            << "C:\\Tools\\\"x\"" << 0u;
        // Value names match regardless of letter case: the line writes "v" and the query asks for
        // "V".
        QTest::newRow("name in other case") << "\"v\"=\"a\"" << true << ValueType::String << "a"
                                            << 0u;
        QTest::newRow("number") << "\"V\"=dword:0000002a" << true << ValueType::Number32 << ""
                                << 42u;
        // Ten hex digits after dword: are refused, while eight, as in 0000002a, read as 42.
        QTest::newRow("number too long") << "\"V\"=dword:000000002a" << false << ValueType::None
                                         << "" << 0u;
        QTest::newRow("expandable string as bytes")
            << "\"V\"=hex(2):41,00,00,00" << true << ValueType::ExpandString << "" << 0u;
        QTest::newRow("string as bytes") << "\"V\"=hex(1):68,00,69,00,00,00" << true
                                         << ValueType::String << "hi" << 0u;
        // The four bytes read little-endian: 0x2a + 0x01 × 256 = 298.
        QTest::newRow("number as bytes") << "\"V\"=hex(4):2a,01,00,00" << true
                                         << ValueType::Number32 << "" << 298u;
        // hex(4) with only two bytes is refused rather than padded.
        QTest::newRow("number of the wrong size")
            << "\"V\"=hex(4):2a,01" << false << ValueType::None << "" << 0u;
        // A backslash at a line's end continues the byte list on the next line after its leading
        // spaces, so 68,00,69,00 still gives "hi".
        QTest::newRow("bytes over two lines")
            << "\"V\"=hex(1):68,00,\\\n  69,00,00,00" << true << ValueType::String << "hi" << 0u;
        QTest::newRow("binary") << "\"V\"=hex:01,ff" << true << ValueType::Binary << "" << 0u;
        QTest::newRow("bad bytes") << "\"V\"=hex(2):zz" << false << ValueType::None << "" << 0u;
        QTest::newRow("unknown form") << "\"V\"=something" << false << ValueType::None << ""
                                      << 0u;
        // Only "W" is defined, so a query for "V" finds nothing.
        QTest::newRow("another value") << "\"W\"=\"a\"" << false << ValueType::None << "" << 0u;
    }
    // clang-format on

    void valueForms()
    {
        QFETCH(QString, valueLine);
        QFETCH(bool, found);
        QFETCH(ValueType, type);
        QFETCH(QString, text);
        QFETCH(uint, number);

        test::TestEnvironment env;
        // Each value line sits between a comment line and a following "After" value, so a form
        // that is read wrongly, or read too far, would break the later query.
        writeKeyStore("; comment\n[HKEY_LOCAL_MACHINE\\" + kKey + "]\n" + valueLine
                      + "\n\"After\"=\"still read\"\n");
        const std::optional<registry::Key> key = registry::Key::open(registry::HKEY_LOCAL_MACHINE,
                                                                     kKey);
        QVERIFY(key);
        const std::optional<registry::Value> value = key->query(QStringLiteral("V"));
        QCOMPARE(value.has_value(), found);
        if (found) {
            QCOMPARE(value->type, type);
            QCOMPARE(value->text, text);
            QCOMPARE(value->number, number);
        }
        // The lines after the value read as before.
        const std::optional<registry::Value> after = key->query(QStringLiteral("After"));
        QVERIFY(after);
        QCOMPARE(after->text, QStringLiteral("still read"));
    }

    void keysAreFoundBySectionAlone()
    {
        test::TestEnvironment env;
        writeKeyStore("[HKEY_LOCAL_MACHINE\\" + kKey
                      + "]\n\"V\"=\"mine\"\n"
                        "[HKEY_LOCAL_MACHINE\\"
                      + kKey
                      + "\\Sub]\n\"V\"=\"sub\"\n"
                        "[HKEY_LOCAL_MACHINE\\Empty]\n");
        const auto open = [](const QString &path) {
            return registry::Key::open(registry::HKEY_LOCAL_MACHINE, path);
        };
        // Key paths match in any letter case, and a subkey has its own section, so "Sub" does not
        // share its parent's "V".
        QCOMPARE(open(kKey.toUpper())->query(QStringLiteral("V"))->text, QStringLiteral("mine"));
        QCOMPARE(open(kKey + QStringLiteral("\\Sub"))->query(QStringLiteral("V"))->text,
                 QStringLiteral("sub"));
        // A section without values still opens as a key; only the query on it fails.
        QVERIFY(open(QStringLiteral("Empty")));
        QVERIFY(!open(QStringLiteral("Empty"))->query(QStringLiteral("V")));
        // SOFTWARE is only a prefix of a section name, not a section of its own, so no key opens.
        QVERIFY(!open(QStringLiteral("SOFTWARE")));
        // Under a root value other than HKEY_LOCAL_MACHINE the same path opens nothing.
        QVERIFY(!registry::Key::open(static_cast<std::int32_t>(0x80000001u), kKey));
    }

    void longValueOverManyLinesReads()
    {
        test::TestEnvironment env;
        // A text of 120,000 characters written as bytes over 15,000 lines, under a
        // long name (about 1 MB in all). How the time grows with the length is
        // measured in bench/.
        const int lines = 15000;
        const QString name(100000, u'N');
        const QString pair = QStringLiteral("61,00,62,00,63,00,64,00,");
        // Each line adds two pairs, the eight characters abcdabcd, so 15000 lines give 120000
        // characters; the closing 00,00 adds none.
        QString content = "[HKEY_LOCAL_MACHINE\\" + kKey + "]\n\"" + name + "\"=hex(1):";
        for (int i = 0; i < lines; ++i)
            content += pair + pair + QStringLiteral("\\\n  ");
        content += QStringLiteral("00,00\n\"After\"=\"still read\"\n");
        writeKeyStore(content);

        const std::optional<registry::Key> key = registry::Key::open(registry::HKEY_LOCAL_MACHINE,
                                                                     kKey);
        QVERIFY(key);
        const std::optional<registry::Value> value = key->query(name);
        QVERIFY(value);
        QCOMPARE(value->text.size(), lines * 8);
        QVERIFY(value->text.startsWith(QStringLiteral("abcdabcd")));
        // The "After" value shows that reading resumes at the right line after so long a value.
        QCOMPARE(key->query(QStringLiteral("After"))->text, QStringLiteral("still read"));
    }

    void storeThatIsNoRegularFileHasNoKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }

    void storeThatIsNoRegularFileHasNoKeys()
    {
        QFETCH(QString, kind);
        test::TestEnvironment env;
        // The FIFO or the folder sits exactly at the store's path, so open must give no key
        // whenever the store is not a regular file.
        const QByteArray path = QFile::encodeName(datapaths::machineKeyStore());
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0); // no writer: opening it would wait
        else
            QVERIFY(QDir().mkpath(datapaths::machineKeyStore()));
        QVERIFY(!registry::Key::open(registry::HKEY_LOCAL_MACHINE, kKey));
    }

    void missingStoreHasNoKeys()
    {
        test::TestEnvironment env;
        // A fresh TestEnvironment starts without a store, and this check confirms that before open
        // is tried.
        QVERIFY(!QFile::exists(datapaths::machineKeyStore()));
        QVERIFY(!registry::Key::open(registry::HKEY_LOCAL_MACHINE, kKey));
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
