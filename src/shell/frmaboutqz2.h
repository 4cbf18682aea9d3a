#pragma once

#include "platform/form.h"

namespace quenzo {

// The about box (being built).
class frmAboutQZ2 : public Form
{
    Q_OBJECT
public:
    frmAboutQZ2();
};

} // namespace quenzo
