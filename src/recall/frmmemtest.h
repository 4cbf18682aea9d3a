#pragma once

#include "platform/form.h"

#include <array>

class QLineEdit;

namespace quenzo {

class Timer;

// The recall window (being built): answer boxes Text1 .. Text20 and the clock.
class frmmemtest : public Form
{
    Q_OBJECT
public:
    frmmemtest();

    // Answer box k, k from 1 to 20.
    QLineEdit *Text(int k) const { return m_text.at(k - 1); }

    Timer *Timer1 = nullptr;

private:
    std::array<QLineEdit *, 20> m_text{};
};

} // namespace quenzo
