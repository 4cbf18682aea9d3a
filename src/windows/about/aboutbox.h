#pragma once

#include "platform/form.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace quenzo {

class Label;

// The about box: the program's title, version and legal notice, and a button
// that starts the system's information program.
// Its object name is frmAboutQZ2.
class AboutBox : public Form
{
    Q_OBJECT

public:
    AboutBox();

    // Reads one value of the machine-wide key store: the value SubKeyRef of the
    // key KeyName under KeyRoot, into KeyVal. A string value gives its text, a
    // 32-bit number its decimal text. Gives true when it was read, else false
    // with KeyVal empty (also for a value of any other type).
    std::int16_t getKeyValue(std::int32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                             QString &KeyVal);

    QLabel *iconPicture = nullptr;            // picIcon
    Label *titleLabel = nullptr;              // lblTitle
    Label *versionLabel = nullptr;            // lblVersion
    std::array<QWidget *, 2> separatorLine{}; // Line1: a white line, a grey one over it
    Label *disclaimerLabel = nullptr;         // lblDisclaimer
    QPushButton *okButton = nullptr;          // cmdOK
    QPushButton *sysInfoButton = nullptr;     // cmdSysInfo

protected:
    void loadEvent() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void okClick();
    // System Info: finds the system information program in the machine-wide key
    // store and starts it; says so when it cannot.
    void startSysInfo();
};

} // namespace quenzo
