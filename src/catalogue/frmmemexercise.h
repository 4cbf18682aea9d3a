#pragma once

#include "platform/form.h"

namespace quenzo {

// The all-at-once presentation window (being built).
class FrmMemExercise : public Form
{
    Q_OBJECT
public:
    FrmMemExercise();
};

} // namespace quenzo
