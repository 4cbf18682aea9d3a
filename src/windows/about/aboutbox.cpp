#include "windows/about/aboutbox.h"

#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/programinfo.h"
#include "platform/programstart.h"
#include "platform/registry.h"
#include "platform/runtimeerror.h"
#include "platform/twips.h"

#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quenzo {

namespace {

// Where the system information program is recorded: its full path, or else the
// folder that holds it.
const QString kSysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSysInfoPathValue = QStringLiteral("PATH");
const QString kSysInfoFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kSysInfoFolderValue = QStringLiteral("MSINFO");
const QString kSysInfoProgram = QStringLiteral("/MSINFO32.EXE");

const QString kSysInfoUnavailable =
    QStringLiteral("System Information Is Unavailable At This Time");

// The longest value getKeyValue takes, its terminating NUL included.
constexpr qsizetype kValueBufferSize = 1024;

} // namespace

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("frmAboutQZ2"));
    // A fixed tool window: title bar with a close box only, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips::toPixels(0, 0, 5730, 3555).size());

    // The icon's picture box sizes itself to the icon, a 32-pixel picture in a
    // sunken border.
    iconPicture = makeControl<QLabel>(this, "picIcon", 240, 240, 540, 540);
    iconPicture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    iconPicture->setLineWidth(2);
    const QPixmap icon = programWindowIcon().pixmap(32, 32);
    iconPicture->setPixmap(icon);
    if (!icon.isNull())
        iconPicture->resize(icon.deviceIndependentSize().toSize() + QSize(4, 4));

    titleLabel = makeControl<Label>(this, "lblTitle", 1050, 240, 3885, 480,
                                    tr("Application Title"));
    setForeColor(titleLabel, Qt::black);
    versionLabel = makeControl<Label>(this, "lblVersion", 1050, 780, 3885, 225, tr("Version"));

    // The etched separator: a grey line over a white one.
    separatorLine[0] = makeControl<QWidget>(this, "Line1", 120, 2160, 5669 - 120, 30);
    separatorLine[1] = makeControl<QWidget>(this, "Line1", 120, 2160, 5684 - 120, 15);
    setBackColor(separatorLine[0], QColor(255, 255, 255));
    setBackColor(separatorLine[1], QColor(128, 128, 128));
    separatorLine[1]->raise();

    disclaimerLabel = makeControl<Label>(
        this, "lblDisclaimer", 135, 2265, 3990, 1185,
        tr("Warning: this program is protected by copyright law. Copying or passing on "
           "this program, or any part of it, without permission is not allowed."));
    setForeColor(disclaimerLabel, Qt::black);

    okButton = makeControl<QPushButton>(this, "cmdOK", 4245, 2640, 1260, 345, tr("OK"));
    okButton->setDefault(true);
    sysInfoButton = makeControl<QPushButton>(this, "cmdSysInfo", 4260, 3075, 1245, 345,
                                             tr("&System Info..."));
    sysInfoButton->setAutoDefault(true);
    // The buttons' captions were sized for the design's default font, which
    // keeps "System Info..." clear of its button's edges.
    for (QPushButton *button : {okButton, sysInfoButton})
        button->setFont(designFont(8.25, false));
    setTabOrder(okButton, sysInfoButton);
    okButton->setFocus();

    connect(okButton, &QPushButton::clicked, this, &AboutBox::okClick);
    connect(sysInfoButton, &QPushButton::clicked, this, trapped(this, &AboutBox::startSysInfo));
}

void AboutBox::loadEvent()
{
    endSilentlyOnError([this] {
        centerForm(*this);
        const QString title = QString::fromLatin1(kApplicationTitle);
        setWindowTitle(tr("About ") + title);
        versionLabel->setText(tr("Version ") + versionText());
        titleLabel->setText(title);
    });
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // OK is the default and the cancel button: Enter that no button took, and
    // Esc, close the box.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        okButton->click();
        return;
    default:
        break;
    }
    Form::keyPressEvent(event);
}

void AboutBox::okClick()
{
    Forms::unload(this);
}

void AboutBox::startSysInfo()
{
    try {
        QString path;
        if (getKeyValue(registry::HKEY_LOCAL_MACHINE, kSysInfoKey, kSysInfoPathValue, path)) {
            // The recorded path is started as it is.
        } else if (getKeyValue(registry::HKEY_LOCAL_MACHINE, kSysInfoFolderKey, kSysInfoFolderValue,
                               path)
                   && QFileInfo(path + kSysInfoProgram).isFile()) {
            path += kSysInfoProgram;
        } else {
            showMessage(kSysInfoUnavailable);
            return;
        }
        if (!startProgram(path))
            showMessage(kSysInfoUnavailable);
    } catch (const RuntimeError &) {
        showMessage(kSysInfoUnavailable);
    }
}

std::int16_t AboutBox::getKeyValue(std::int32_t KeyRoot, const QString &KeyName,
                                   const QString &SubKeyRef, QString &KeyVal)
{
    const auto fail = [&] {
        KeyVal.clear();
        return kFalse;
    };
    const std::optional<registry::Key> key = registry::Key::open(KeyRoot, KeyName);
    if (!key)
        return fail();
    const std::optional<registry::Value> value = key->query(SubKeyRef);
    if (!value)
        return fail();
    switch (value->type) {
    case registry::ValueType::String:
        // The value, with its terminating NUL, must fit the reading buffer.
        if (value->text.toLocal8Bit().size() + 1 > kValueBufferSize)
            return fail();
        KeyVal = value->text;
        return kTrue;
    case registry::ValueType::Number32:
        KeyVal = QString::number(value->number);
        return kTrue;
    default:
        // Only strings and 32-bit numbers are values the program can use.
        return fail();
    }
}

} // namespace quenzo
