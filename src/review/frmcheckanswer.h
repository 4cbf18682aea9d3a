#pragma once

#include "platform/form.h"

namespace quenzo {

// The review window (being built).
class frmcheckanswer : public Form
{
    Q_OBJECT
public:
    frmcheckanswer();
};

} // namespace quenzo
