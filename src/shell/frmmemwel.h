#pragma once

#include "platform/form.h"

namespace quenzo {

class CheckBox;

// The welcome window (being built).
class frmmemwel : public Form
{
    Q_OBJECT
public:
    frmmemwel();
    CheckBox *chkstart = nullptr;
};

} // namespace quenzo
