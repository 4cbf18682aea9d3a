#include "platform/runtimeerror.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quenzo;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { settings::useFileForTesting(m_dir.filePath(QStringLiteral("settings.ini"))); }
    void cleanup()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("settings.ini")));
        settings::useFileForTesting({});
    }

    void textComesBackAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "True";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks around") << "  Ann Lee  ";
        QTest::newRow("comma") << "Lee, Ann";
        QTest::newRow("number") << "05";
        QTest::newRow("at sign") << "@Variant(x)";
        QTest::newRow("quotes and backslash") << "a \"b\" \\c";
        QTest::newRow("semicolon and equals") << "a;b=c #d";
        QTest::newRow("accents") << "Zoë Ångström";
        QTest::newRow("line break") << "one\ntwo";
    }

    void textComesBackAsWritten()
    {
        QFETCH(QString, text);
        settings::write(QStringLiteral("Name"), text);
        QCOMPARE(settings::read(QStringLiteral("Name"), QStringLiteral("default")), text);
    }

    void keyNeverWrittenReadsAsAbsent()
    {
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("fallback")),
                 QStringLiteral("fallback"));
        settings::write(QStringLiteral("Age"), QString());
        QCOMPARE(settings::read(QStringLiteral("Age"), QStringLiteral("fallback")), QString());
    }

    void valuesLiveInTheDisplaySection()
    {
        settings::write(QStringLiteral("MyOption"), QStringLiteral("1"));
        QFile file(m_dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("[display]"));
        QVERIFY(content.contains("MyOption=1"));
    }

    void failedWriteReachesTheCaller()
    {
        // A settings file below a plain file can never be written, whoever runs the test.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settings::useFileForTesting(m_dir.filePath(QStringLiteral("blocker/settings.ini")));
        QVERIFY_THROWS_EXCEPTION(RuntimeError,
                                 settings::write(QStringLiteral("Name"), QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
