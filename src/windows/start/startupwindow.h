#pragma once

#include "platform/form.h"

class QLabel;

namespace quenzo {

class Timer;

// The start-up window: the program's picture on a green ground, without a title
// bar, for two seconds. Loading it loads the welcome window hidden; when it
// goes it shows the menu or the welcome window, as the stored choice says.
// Its object name is frmmemSplash.
class StartupWindow : public Form
{
    Q_OBJECT

public:
    StartupWindow();

    // The tick of the close timer: the start-up window closes itself.
    void closeTick();

    QLabel *splashPicture = nullptr; // Image1
    Timer *closeTimer = nullptr;     // Timer1

protected:
    void loadEvent() override;
    void unloadEvent() override;
};

} // namespace quenzo
