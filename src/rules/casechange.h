#pragma once

#include "model/practice.h"

#include <QString>

#include <cstdint>

// The case conversion of the answers typed into the recall window.
namespace quenzo::casechange {

// How an answer box's text is converted as the user types.
enum class CaseRule : std::uint8_t {
    Upper,  // every letter a capital
    Proper, // each word a capital followed by small letters
    None,   // left as typed
};

// The conversion of the chosen category: capitals for Letters and Alphanumeric
// Characters, none for Numbers and Telephone Numbers, proper case for the rest
// (and when no category is chosen).
CaseRule caseRuleFor(const ChoiceReader &chosen);

// Every letter as its capital.
QString upperCase(const QString &text);
// The first character of each word as its capital, every other letter small. A
// word starts at the start of the text and after a blank, tab, line feed,
// vertical tab, form feed, carriage return or null character; anything else,
// hyphens and apostrophes included, continues the word.
QString properCase(const QString &text);

// The text converted by a rule.
QString convertCase(const QString &text, CaseRule rule);

} // namespace quenzo::casechange
