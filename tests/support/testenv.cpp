#include "testenv.h"

#include "platform/datapaths.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "shell/practice.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

namespace quenzo::test {

namespace {

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

} // namespace

TestEnvironment::TestEnvironment()
{
    Forms::resetForTesting();
    practice() = PracticeState{};
    menuRefs().reset();
    settings::useFileForTesting(settingsFile());
    datapaths::setDataFolderForTesting(QString::fromUtf8(QUENZO_TEST_ASSETS));
    datapaths::setMachineKeyStoreForTesting(m_dir.filePath(QStringLiteral("registry.reg")));
    setMessageHook([this](const QString &text, const QString &title) {
        m_messages.append({text, title});
    });
    Forms::setProgramEndHandler([this] { ++m_programEnds; });
}

TestEnvironment::~TestEnvironment()
{
    Forms::resetForTesting();
    closeHelpViewer();
    setMessageHook(nullptr);
    settings::useFileForTesting({});
    datapaths::setDataFolderForTesting({});
    datapaths::setMachineKeyStoreForTesting({});
    processEvents();
}

QString TestEnvironment::settingsFile() const
{
    return m_dir.filePath(QStringLiteral("settings.ini"));
}

QString TestEnvironment::useCopyOfAssets()
{
    const QString target = m_dir.filePath(QStringLiteral("data"));
    copyTree(QString::fromUtf8(QUENZO_TEST_ASSETS), target);
    datapaths::setDataFolderForTesting(target);
    return target;
}

void TestEnvironment::processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void storeSetting(const QString &key, const QString &value)
{
    settings::write(key, value);
}

QString storedSetting(const QString &key)
{
    return settings::read(key, QString());
}

} // namespace quenzo::test
