/*
 * Compares each answer with the list item at the same position to give one Mark per position.
 */
#include "rules/marks.h"

#include "model/catalogue.h"

namespace quenzo {

QList<Mark> marksOf(const QStringList &answers, std::span<const std::string_view> items,
                    int positions)
{
    QList<Mark> marks;
    for (int k = 1; k <= positions; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        // A position past the list's end is wrong, and a missing answer is read as empty text.
        const bool right = index < items.size()
                           && catalogue::equalsItem(answers.value(k - 1), items[index]);
        marks.append(right ? Mark::Right : Mark::Wrong);
    }
    return marks;
}

} // namespace quenzo
