#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quenzo::catalogue {

// The items of every practice: for each test identifier the ordered list of what
// the user memorises and types back. Item k goes in row k, answer box k and
// position k. Built into the program; never changed at run time.

inline constexpr int kPracticeCount = 99;
inline constexpr int kMaxItems = 20;

struct Practice
{
    std::string_view testId;
    std::uint8_t count; // 10, 15 or 20
    std::array<std::string_view, kMaxItems> items;

    std::span<const std::string_view> list() const { return {items.data(), count}; }
};

extern const std::array<Practice, kPracticeCount> kPractices;

// The items of a test identifier, compared exactly (case and blanks count), or
// nothing when no practice has that identifier.
std::optional<std::span<const std::string_view>> lookup(QStringView testId);

// Item k (1-based) of a list, as text.
inline QString itemText(std::span<const std::string_view> list, int k)
{
    const std::string_view item = list[static_cast<std::size_t>(k - 1)];
    return QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
}

// Whether a text equals an item exactly.
inline bool equalsItem(QStringView text, std::string_view item)
{
    return text == QLatin1String(item.data(), static_cast<qsizetype>(item.size()));
}

} // namespace quenzo::catalogue
