#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <utility>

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

    void saveStoresAllEntries()
    {
        QList<QString> shown;
        setMessageHook([&](const QString &text, const QString &) { shown.append(text); });
        const auto hookGone = qScopeGuard([] { setMessageHook(nullptr); });
        QVERIFY(settings::save({{QStringLiteral("Name"), QStringLiteral("Ann")},
                                {QStringLiteral("num"), QStringLiteral("2")}}));
        QCOMPARE(settings::read(QStringLiteral("Name"), QString()), QStringLiteral("Ann"));
        QCOMPARE(settings::read(QStringLiteral("num"), QString()), QStringLiteral("2"));
        QVERIFY(shown.isEmpty());
    }

    // Stores that cannot be written, whoever runs the test unless it says otherwise.
    void failedSaveKeepsTheFileAndTellsOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder in the file's place") << "folder";
        QTest::newRow("file in the folder's place") << "file above";
        QTest::newRow("file that cannot be replaced") << "long name";
        QTest::newRow("read-only file") << "read-only file";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("unreadable file") << "unreadable file";
    }

    void failedSaveKeepsTheFileAndTellsOnce()
    {
        QFETCH(QString, fault);
        const bool byPermissions = fault.startsWith(u"read-only") || fault.startsWith(u"unread");
        if (byPermissions && ::geteuid() == 0)
            QSKIP("The superuser reads and writes any file or folder.");

        // A good settings file, where there is one, keeps its content.
        const QByteArray good("[display]\nName=Old\n");
        QString path;
        auto writeGoodFile = [&] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(good);
        };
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
            else
                QVERIFY(QFile::setPermissions(fault == u"read-only file" ? path : folder,
                                              QFile::ReadOwner | QFile::ExeOwner));
        }
        settings::useFileForTesting(path);

        QList<std::pair<QString, QString>> shown;
        setMessageHook([&](const QString &text, const QString &title) {
            shown.append({text, title});
        });
        const auto hookGone = qScopeGuard([] { setMessageHook(nullptr); });
        const QList<settings::Entry> entries{{QStringLiteral("Name"), QStringLiteral("New")},
                                             {QStringLiteral("Age"), QStringLiteral("30")}};
        QVERIFY(!settings::save(entries));
        QVERIFY(!settings::save(entries));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().second, QStringLiteral("Choices Not Saved."));
        QVERIFY2(shown.first().first.contains(path), qPrintable(shown.first().first));
        allowAll();
        if (QFileInfo(path).isFile()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), good);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
