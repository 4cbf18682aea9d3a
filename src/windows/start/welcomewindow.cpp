#include "windows/start/welcomewindow.h"

#include "platform/controls.h"
#include "platform/datapaths.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/runtimeerror.h"
#include "platform/twips.h"
#include "windows/menu/menuwindow.h"
#include "windows/storedchoices.h"

#include <QMouseEvent>

#include <algorithm>

namespace quenzo {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLinkColor(0, 0, 255);
const QColor kLinkHoverColor(0, 255, 0);

} // namespace

WelcomeWindow::WelcomeWindow()
{
    setObjectName(QStringLiteral("frmmemwel"));
    setWindowTitle(tr("Welcome to Quenzo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackColor(this, kWhite);
    setFixedSize(twips::toPixels(0, 0, 5925, 4140).size());
    // The links react to the pointer passing over them and over the window.
    setMouseTracking(true);

    // The picture and the icon are read when the window is first displayed: the
    // window is loaded hidden while the start-up window is put up.
    welcomePicture = makeControl<QLabel>(this, "Image1", 480, 120, 4995, 2925);
    welcomePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    linksShape = makeControl<Shape>(this, "Shape1", 720, 3240, 4455, 495);

    auto link = [this](const char *name, const QString &caption, int left, int width) {
        auto *label = makeControl<Label>(this, name, left, 3360, width, 255, caption);
        label->setFont(designFont(9.75, true));
        label->setWordWrap(false);
        setBackColor(label, kWhite);
        setForeColor(label, kLinkColor);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        return label;
    };
    menuLinkLabel = link("Label1", tr("Menu"), 960, 615);
    helpLinkLabel = link("Label3", tr("Help"), 3480, 735);
    exitLinkLabel = link("Label4", tr("Exit"), 4440, 615);

    dontShowAgainCheck = makeControl<CheckBox>(this, "chkstart", 240, 3840, 2655, 255,
                                               tr("Do not show this screen again"));
    setBackColor(dontShowAgainCheck, kWhite);
    // The system font is wider than the one the window was drawn for: the box
    // grows to the right so that its caption shows in full.
    dontShowAgainCheck->resize(
        qMax(dontShowAgainCheck->width(), dontShowAgainCheck->sizeHint().width()),
        dontShowAgainCheck->height());

    // Moving over the picture or the box changes no link's colour.
    for (QWidget *quiet :
         {static_cast<QWidget *>(welcomePicture), static_cast<QWidget *>(dontShowAgainCheck)})
        quiet->setAttribute(Qt::WA_NoMousePropagation);

    connect(dontShowAgainCheck, &CheckBox::clickEvent, this,
            trapped(this, &WelcomeWindow::dontShowAgainClick));
}

void WelcomeWindow::loadEvent()
{
    centerForm(*this);
    endSilentlyOnError([this] { restoreChoices(*this); });
}

void WelcomeWindow::showEvent(QShowEvent *event)
{
    if (!m_picturesRead) {
        m_picturesRead = true;
        setWindowIcon(programWindowIcon());
        welcomePicture->setPixmap(readPicture(datapaths::welcomePicture()));
    }
    Form::showEvent(event);
}

void WelcomeWindow::dontShowAgainClick()
{
    saveChoices(*this);
}

void WelcomeWindow::menuClick()
{
    Forms::unload(this);
    form<MenuWindow>.show();
}

void WelcomeWindow::helpClick()
{
    helpDialog.showHelpFile();
}

void WelcomeWindow::exitClick()
{
    Forms::unload(this);
}

void WelcomeWindow::highlightLink(QLabel &link)
{
    const QString caption = link.text();
    for (Label *candidate : links()) {
        if (candidate->text() != caption)
            continue;
        for (Label *other : links())
            setForeColor(other, other == candidate ? kLinkHoverColor : kLinkColor);
        return;
    }
}

void WelcomeWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer is on the window's own surface (the outline takes no pointer
    // events of its own): every link is blue again.
    for (Label *label : links())
        setForeColor(label, kLinkColor);
    event->accept();
}

bool WelcomeWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<Label *>(watched);
    const std::array<Label *, 3> all = links();
    if (label == nullptr || std::ranges::find(all, label) == all.end())
        return Form::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove:
        runAsHandler(*this, [&] { highlightLink(*label); });
        return true;
    case QEvent::MouseButtonRelease: {
        // A click: the left button pressed and released on the link.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton
            || !label->rect().contains(mouse->position().toPoint()))
            return true;
        runAsHandler(*this, [&] {
            if (label == menuLinkLabel)
                menuClick();
            else if (label == helpLinkLabel)
                helpClick();
            else
                exitClick();
        });
        return true;
    }
    case QEvent::MouseButtonPress:
        return true;
    default:
        return Form::eventFilter(watched, event);
    }
}

std::array<Label *, 3> WelcomeWindow::links() const
{
    return {menuLinkLabel, helpLinkLabel, exitLinkLabel};
}

CheckBox &welcomeCheck()
{
    return *form<WelcomeWindow>.load().dontShowAgainCheck;
}

} // namespace quenzo
