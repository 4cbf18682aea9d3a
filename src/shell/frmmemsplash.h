#pragma once

#include "platform/form.h"

namespace quenzo {

// The start-up window (being built).
class frmmemSplash : public Form
{
    Q_OBJECT
public:
    frmmemSplash();
};

} // namespace quenzo
