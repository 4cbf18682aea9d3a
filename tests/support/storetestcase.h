#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <utility>

namespace quenzo::test {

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
