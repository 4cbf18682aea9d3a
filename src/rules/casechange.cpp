/*
 * Chooses the casing of answer text from the menu and applies it. caseRuleFor maps the chosen
 * category to a CaseRule, and convertCase sends that rule to upperCase or properCase, or returns
 * the text unchanged.
 */
#include "rules/casechange.h"

namespace quenzo::casechange {

namespace {

bool endsWord(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\0':
        return true;
    default:
        return false;
    }
}

} // namespace

CaseRule caseRuleFor(const ChoiceReader &chosen)
{
    // Every option of a test is read, as the choice is made from all of them.
    const bool letters = chosen(MenuLetters);
    const bool alphanumeric = chosen(MenuAlphanumeric);
    // Letters or Alphanumeric decides first. Numbers and Telephone keep the text as typed only
    // when neither of those is chosen.
    if (letters || alphanumeric)
        return CaseRule::Upper;
    const bool numbers = chosen(MenuNumbers);
    const bool telephone = chosen(MenuTelephone);
    if (!numbers && !telephone)
        return CaseRule::Proper;
    return CaseRule::None;
}

QString upperCase(const QString &text)
{
    return text.toUpper();
}

QString properCase(const QString &text)
{
    QString result = text;
    bool startOfWord = true;
    for (QChar &c : result) {
        const QChar original = c;
        c = startOfWord ? c.toUpper() : c.toLower();
        // Whether the next character starts a word comes from this one, so "new york-city" becomes
        // "New York-city": the blank starts a word, but the hyphen does not.
        startOfWord = endsWord(original);
    }
    return result;
}

QString convertCase(const QString &text, CaseRule rule)
{
    switch (rule) {
    case CaseRule::Upper:
        return upperCase(text);
    case CaseRule::Proper:
        return properCase(text);
    case CaseRule::None:
        break;
    }
    return text;
}

} // namespace quenzo::casechange
