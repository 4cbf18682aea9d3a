#pragma once

#include <QList>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string_view>

namespace quenzo {

// Whether the answer at one position matched the item there.
enum class Mark : std::uint8_t { Wrong, Right };

// The marks of positions 1 .. positions (at index 0 .. positions - 1): right where
// the answer at that position equals the item there exactly (case and blanks
// count), wrong where it differs, where no answer was given and where the list
// has no item.
QList<Mark> marksOf(const QStringList &answers, std::span<const std::string_view> items,
                    int positions);

} // namespace quenzo
