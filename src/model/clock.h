#pragma once

#include <QString>

#include <cstdint>

namespace quenzo {

// The recall window's clock: four digits, minutes tens and units, seconds tens
// and units, from 00:00 up to 60:00, where it holds.
struct RecallClock
{
    std::int16_t minTens = 0;
    std::int16_t minUnits = 0;
    std::int16_t secTens = 0;
    std::int16_t secUnits = 0;

    // One second on. A seconds units digit of 9 carries into the seconds tens,
    // 59 seconds into the minutes units and 9:59 into the minutes tens; at
    // 60:00 the clock holds, and false is returned.
    bool tick();
    // The digits as mm:ss, as in 01:25; each digit as its number.
    QString text() const;
    // The same digits as the decimal number mmss: 01:25 is 125. Digits whose
    // joined text is no number or is beyond a 16-bit number are a run-time error.
    std::int16_t number() const;
};

} // namespace quenzo
