#pragma once

#include "platform/form.h"

namespace quenzo {

class Timer;

// The timed presentation window (being built).
class frmtimed : public Form
{
    Q_OBJECT
public:
    frmtimed();
    Timer *Timer1 = nullptr;
};

} // namespace quenzo
