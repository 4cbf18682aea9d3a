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
class frmAboutQZ2 : public Form
{
    Q_OBJECT

public:
    frmAboutQZ2();

    // Finds the system information program in the machine-wide key store and
    // starts it; says so when it cannot.
    void StartSysInfo();

    // Reads one value of the machine-wide key store: the value SubKeyRef of the
    // key KeyName under KeyRoot, into KeyVal. A string value gives its text, a
    // 32-bit number its decimal text. Gives true when it was read, else false
    // with KeyVal empty (also for a value of any other type).
    std::int16_t GetKeyValue(std::int32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                             QString &KeyVal);

    void cmdOKClick();
    void cmdSysInfoClick();

    QLabel *picIcon = nullptr;
    Label *lblTitle = nullptr;
    Label *lblVersion = nullptr;
    std::array<QWidget *, 2> Line1{};
    Label *lblDisclaimer = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

protected:
    void loadEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quenzo
