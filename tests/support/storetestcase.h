#pragma once

#include "platform/settingsstore.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

namespace quenzo::test {

// Files, and saves of the settings store, as the store's tests make and read them.

// The bytes of a file, or "(no file)".
QByteArray bytesOf(const QString &path);

// The names of everything in a folder, in order, but "." and "..".
QStringList entriesOf(const QString &folder);

// Writes the bytes into a file; the test fails if it cannot.
void writeBytes(const QString &path, const QByteArray &bytes);

// The entries, each a choice of its own, whose texts compare as they stand.
QList<settings::Choice> eachAChoice(const QList<settings::Entry> &entries);

// Whether a save of the entries, each a choice of its own, left the file holding
// them (or, under a text this run did not change, another program's): it wrote
// the file, or found nothing to write.
bool saved(const QList<settings::Entry> &entries);

// A test of the settings store: its functions keep the settings in a file in a
// folder of the test's own, the file removed after each function, and each fails
// when the store shows the user a message, which is for the windows to do.
class StoreTestCase : public QObject
{
    Q_OBJECT

protected:
    // A path in the test's folder, and the settings file there.
    QString inFolder(const QString &name) const { return m_dir.filePath(name); }
    QString file() const { return inFolder(QStringLiteral("settings.ini")); }

private slots:
    void init();
    void cleanup();

private:
    QTemporaryDir m_dir;
    QList<std::pair<QString, QString>> m_shown;
};

} // namespace quenzo::test
