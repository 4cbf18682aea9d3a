/*
 * Finds a practice's item list by test identifier, searching the built-in table in order with the
 * exact comparison equalsItem.
 */
#include "model/catalogue.h"

#include <algorithm>

namespace quenzo::catalogue {

std::optional<std::span<const std::string_view>> lookup(QStringView testId)
{
    const auto found = std::find_if(kPractices.begin(), kPractices.end(), [&](const Practice &p) {
        return equalsItem(testId, p.testId);
    });
    if (found == kPractices.end())
        return std::nullopt;
    return found->list();
}

} // namespace quenzo::catalogue
