#include "platform/helpviewer.h"

#include "platform/datapaths.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quenzo {

namespace {

// The viewer's inner size where the screen has room for it.
constexpr QSize kDesignSize(560, 620);
// What a window manager's frame may add around the viewer: the frame is not
// known until the window is on screen, so the first placement allows for a tall
// title bar and thick borders. Once the frame is known, the viewer is placed
// again by it.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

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
        placeOnScreen();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
    }

    void showFile(const QString &path)
    {
        m_file = path;
        m_browser->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        // A viewer the user minimised comes back when help is asked for again.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }

    QString file() const { return m_file; }

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QWidget::event(event);
        // The window manager moves the viewer when it frames it; the first
        // activation is a second chance, should a manager not move it.
        if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)
            placeByFrame();
        return handled;
    }

private:
    // Sizes and places the viewer so that it lies wholly on the screen's free
    // area, at its design size where that fits.
    void placeOnScreen()
    {
        const QScreen *onScreen = screen();
        if (onScreen == nullptr) {
            resize(kDesignSize);
            return;
        }
        const QRect outer = fitToScreenArea(onScreen->availableGeometry(), kDesignSize,
                                            kFrameAllowance);
        resize(outer.size().shrunkBy(kFrameAllowance));
        move(outer.topLeft());
    }

    // Places the viewer once more, by the frame the window manager gave it, as
    // soon as that frame is known: a viewer the allowance shrank, or whose frame
    // is larger than allowed for, is fitted to the screen's free area again.
    void placeByFrame()
    {
        const QScreen *onScreen = screen();
        if (m_placedByFrame || onScreen == nullptr || frameGeometry() == geometry())
            return;
        m_placedByFrame = true;
        const QRect inner = refitToScreenArea(onScreen->availableGeometry(), kDesignSize,
                                              frameGeometry(), geometry());
        if (inner != geometry())
            setGeometry(inner);
    }

    QTextBrowser *m_browser = nullptr;
    QString m_file;
    bool m_placedByFrame = false;
};

QPointer<HelpViewer> &viewer()
{
    static QPointer<HelpViewer> instance;
    return instance;
}

} // namespace

void CommonDialog::showHelp() const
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

void CommonDialog::showHelpFile()
{
    CancelError = true;
    HelpFile = datapaths::helpFile();
    HelpCommand = kHelpForceFile;
    showHelp();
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
