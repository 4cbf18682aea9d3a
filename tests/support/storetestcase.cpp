/*
 * Per-test setup and shared helpers for the settings store tests. init points the store at the
 * test's settings file and records every message the store would show; cleanup fails the test if
 * any was recorded, then removes the hook and the file and unpoints the store. The free functions
 * read, list and write files, and save entries through the store.
 */
#include "storetestcase.h"

#include "platform/messagebox.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace quenzo::test {

void StoreTestCase::init()
{
    settings::useFileForTesting(file());
    m_shown.clear();
    setMessageHook([this](const QString &text, const QString &title) {
        m_shown.append({text, title});
    });
}

void StoreTestCase::cleanup()
{
    // The check runs before the hook is removed, so a message shown anywhere in the test function
    // is caught.
    QVERIFY(m_shown.isEmpty());
    setMessageHook(nullptr);
    QFile::remove(file());
    settings::useFileForTesting({});
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                  QDir::Name);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QList<settings::Choice> eachAChoice(const QList<settings::Entry> &entries)
{
    QList<settings::Choice> choices;
    for (const settings::Entry &entry : entries)
        choices.append({{entry}});
    return choices;
}

bool saved(const QList<settings::Entry> &entries)
{
    const settings::SaveResult result = settings::save(eachAChoice(entries));
    // NothingToStore counts as saved as well as Stored; any other result counts as a failed save.
    return result == settings::SaveResult::Stored || result == settings::SaveResult::NothingToStore;
}

} // namespace quenzo::test
