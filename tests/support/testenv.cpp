#include "testenv.h"

#include "model/practice.h"
#include "platform/datapaths.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "platform/settingsstore.h"
#include "storetestcase.h"
#include "windows/storedchoices.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <utility>

namespace quenzo::test {

namespace {

// Copies the files of a folder and its subfolders. The copies are a test's own,
// so they are not synced to the disk, as QFile::copy does each one.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile in(source);
        QFile out(target);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::NewOnly)
            || out.write(in.readAll()) != in.size())
            qFatal("cannot copy %s", qPrintable(source));
    }
}

// The message handler of a test environment, and the one it stands in front of
// (the test library's, which prints messages and honours ignoreMessage).
QtMessageHandler previousHandler = nullptr;
QList<QRegularExpression> expectedCriticals;
int environments = 0;

void testMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The headless platform reports each raise of a window, which showing a tool
    // window does.
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    previousHandler(type, context, message);
    if (type != QtCriticalMsg)
        return;
    for (qsizetype i = 0; i < expectedCriticals.size(); ++i) {
        if (expectedCriticals.at(i).match(message).hasMatch()) {
            expectedCriticals.removeAt(i);
            return;
        }
    }
    const QByteArray failure = "A critical message was logged: " + message.toUtf8();
    QTest::qFail(failure.constData(), context.file, context.line);
}

} // namespace

TestEnvironment::TestEnvironment()
{
    if (environments++ == 0)
        previousHandler = qInstallMessageHandler(testMessageHandler);
    // The critical message of a fault fails the test; the test program goes on.
    setFaultActionForTesting([](const char *) {});
    Forms::resetForTesting();
    practice() = PracticeState{};
    menuRefs().reset();
    settings::useFileForTesting(settingsFile());
    resetUnsavedChoicesNoticeForTesting();
    datapaths::setDataFolderForTesting(QString::fromUtf8(QUENZO_TEST_ASSETS));
    datapaths::setMachineKeyStoreForTesting(m_dir.filePath(QStringLiteral("registry.reg")));
    collectMessages();
    Forms::setProgramEndHandler([this] { ++m_programEnds; });
}

void TestEnvironment::collectMessages()
{
    setMessageHook([this](const QString &text, const QString &title) {
        m_messages.append({text, title});
    });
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
    if (--environments == 0) {
        setFaultActionForTesting(nullptr);
        qInstallMessageHandler(previousHandler);
        expectedCriticals.clear();
    }
}

void TestEnvironment::expectCritical(const QRegularExpression &pattern)
{
    QTest::ignoreMessage(QtCriticalMsg, pattern);
    expectedCriticals.append(pattern);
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

RealMessageBoxes::RealMessageBoxes(TestEnvironment &env, std::function<void()> whileUp)
    : m_env(env)
    , m_whileUp(std::move(whileUp))
{
    setMessageHook(nullptr);
    m_answer.setInterval(5);
    QObject::connect(&m_answer, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // What happens while the box is up comes first; the box is answered on a
        // later tick, once the work queued meanwhile has run in its loop.
        if (const std::function<void()> step = std::exchange(m_whileUp, nullptr)) {
            step();
            return;
        }
        m_env.m_messages.append({box->text(), box->windowTitle()});
        QTest::keyClick(box, Qt::Key_Return);
    });
    m_answer.start();
}

RealMessageBoxes::~RealMessageBoxes()
{
    m_env.collectMessages();
}

void runInEventLoop(const std::function<void()> &action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        // Queued after the action, the same way as the program's own deferred
        // work, so the loop first runs what the action left for it.
        auto *done = new QObject;
        QObject::connect(done, &QObject::destroyed, &loop, &QEventLoop::quit);
        done->deleteLater();
    });
    // A box nobody answers ends the test instead of holding it.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

void activate(QWidget &window)
{
    QApplication::setActiveWindow(&window);
    if (QApplication::activeWindow() != &window && !QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

void storeSetting(const QString &key, const QString &value)
{
    QVERIFY2(saved({{key, value}}), qPrintable(QStringLiteral("%1 was not stored").arg(key)));
}

QString storedSetting(const QString &key)
{
    return settings::textInFileForTesting(key);
}

} // namespace quenzo::test
