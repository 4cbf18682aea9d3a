#include "platform/helpviewer.h"

#include "platform/datapaths.h"
#include "platform/pictures.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quenzo {

namespace {

// The help viewer: one window for the whole program, reused by every request.
class HelpViewer : public QWidget
{
public:
    HelpViewer()
    {
        setObjectName(QStringLiteral("HelpViewer"));
        setWindowTitle(tr("Quenzo Help"));
        setWindowIcon(programWindowIcon());
        setAttribute(Qt::WA_QuitOnClose, false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new QTextBrowser(this);
        m_browser->setObjectName(QStringLiteral("HelpText"));
        m_browser->setOpenLinks(true);
        m_browser->setOpenExternalLinks(false);
        layout->addWidget(m_browser);
        resize(560, 620);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
    }

    void showFile(const QString &path)
    {
        m_file = path;
        m_browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        show();
        raise();
        activateWindow();
    }

    QString file() const { return m_file; }

private:
    QTextBrowser *m_browser = nullptr;
    QString m_file;
};

QPointer<HelpViewer> &viewer()
{
    static QPointer<HelpViewer> instance;
    return instance;
}

} // namespace

void CommonDialog::ShowHelp() const
{
    if (HelpCommand != kHelpForceFile)
        throw RuntimeError("unsupported help command");
    const QFileInfo info(HelpFile);
    QFile file(HelpFile);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw RuntimeError("the help file cannot be opened");
    if (!viewer()) {
        viewer() = new HelpViewer;
        viewer()->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer()->showFile(info.absoluteFilePath());
}

void CommonDialog::ShowHelpFile()
{
    CancelError = true;
    HelpFile = datapaths::helpFile();
    HelpCommand = kHelpForceFile;
    ShowHelp();
}

void closeHelpViewer()
{
    if (viewer())
        viewer()->close();
}

bool isHelpViewerVisible()
{
    return viewer() && viewer()->isVisible();
}

QString helpViewerFile()
{
    return viewer() ? viewer()->file() : QString();
}

} // namespace quenzo
