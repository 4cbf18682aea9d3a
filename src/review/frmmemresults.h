#pragma once

#include "platform/form.h"

namespace quenzo {

// The test details window (being built).
class frmmemresults : public Form
{
    Q_OBJECT
public:
    frmmemresults();
};

} // namespace quenzo
