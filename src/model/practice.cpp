/*
 * Keeps the program's one practice state and one menu-reference table as function-local statics.
 * Maps levels, categories and styles to their menu references and flag names, and reads the menu's
 * choices through those references. A read first uses the value kept when the menu unloaded, then
 * the live reader. Unbound references raise run-time errors.
 */
#include "model/practice.h"

#include "platform/runtimeerror.h"

#include <utility>

namespace quenzo {

namespace {

// These lists follow the enum order, so styleFlagName can index them with the parts of a flag.
constexpr std::array<const char *, kLevelCount> kLevelParts{"Nov", "Int", "Adv"};
constexpr std::array<const char *, kCategoryCount> kCategoryParts{
    "Let", "Num", "Alph", "Cit", "State", "World", "Count", "Tel", "Man"};
constexpr std::array<const char *, kStyleCount> kStyleParts{"All", "One", "Two"};

} // namespace

QString styleFlagName(StyleFlag flag)
{
    const int index = static_cast<int>(flag);
    // Splits the index back into the parts that styleFlag combined. AdvManTwo is 80: 80/27 is 2
    // (Adv), 80/3%9 is 8 (Man), 80%3 is 2 (Two).
    return QString::fromLatin1(kLevelParts.at(index / (kCategoryCount * kStyleCount)))
           + QString::fromLatin1(kCategoryParts.at(index / kStyleCount % kCategoryCount))
           + QString::fromLatin1(kStyleParts.at(index % kStyleCount));
}

// Created on first call and shared by every window that calls it.
PracticeState &practice()
{
    static PracticeState state;
    return state;
}

void MenuReferences::bindText(MenuRef ref, TextReader read)
{
    // Replaces the whole entry, so any option reader and any value kept from an earlier menu are
    // dropped.
    m_bindings.at(ref) = Binding{std::move(read), {}, std::nullopt};
}

void MenuReferences::bindOption(MenuRef ref, OptionReader read)
{
    m_bindings.at(ref) = Binding{{}, std::move(read), std::nullopt};
}

std::optional<QString> MenuReferences::currentText(const Binding &b)
{
    // A text reader is used first. An option that reports nothing gives nothing, not "False".
    if (b.readText)
        return b.readText();
    if (b.readOption) {
        if (const std::optional<bool> chosen = b.readOption())
            return convert::truthText(*chosen);
    }
    return std::nullopt;
}

void MenuReferences::keepValues()
{
    // A control that is already gone keeps nothing: reading it stays an error.
    for (Binding &b : m_bindings) {
        // Only controls that still answer overwrite kept. An entry whose control is gone keeps
        // whatever an earlier unload stored.
        if (std::optional<QString> now = currentText(b))
            b.kept = std::move(now);
    }
}

bool MenuReferences::isBound(MenuRef ref) const
{
    const Binding &b = m_bindings.at(ref);
    // Only a reader counts as bound. A kept value alone does not.
    return b.readText || b.readOption;
}

const MenuReferences::Binding &MenuReferences::binding(MenuRef ref) const
{
    if (!isBound(ref))
        throw RuntimeError("object variable not set");
    return m_bindings.at(ref);
}

bool MenuReferences::value(MenuRef ref) const
{
    const Binding &b = binding(ref);
    // Once a value is kept, it decides: only the text "True" reads as chosen.
    if (b.kept)
        return *b.kept == QLatin1String("True");
    // A box binding has no option reader, so a live read of it ends in the error below.
    const std::optional<bool> chosen = b.readOption ? b.readOption() : std::nullopt;
    if (!chosen)
        throw RuntimeError("the control has no value");
    return *chosen;
}

QString MenuReferences::text(MenuRef ref) const
{
    const Binding &b = binding(ref);
    if (b.kept)
        return *b.kept;
    std::optional<QString> now = currentText(b);
    if (!now)
        throw RuntimeError("the control is gone");
    return *std::move(now);
}

void MenuReferences::reset()
{
    // Value-initialises every entry, which drops readers and kept values alike.
    m_bindings = {};
}

MenuReferences &menuRefs()
{
    static MenuReferences refs;
    return refs;
}

MenuRef levelRef(Level level)
{
    // Ordered like Level, so the enum value indexes the array directly. The same holds for the
    // next two functions.
    static constexpr std::array<MenuRef, kLevelCount> refs{MenuNovice, MenuIntermediate,
                                                           MenuAdvanced};
    return refs.at(static_cast<int>(level));
}

MenuRef categoryRef(Category category)
{
    static constexpr std::array<MenuRef, kCategoryCount> refs{
        MenuLetters,     MenuNumbers,   MenuAlphanumeric, MenuUSCities, MenuUSStates,
        MenuWorldCities, MenuCountries, MenuTelephone,    MenuPeople};
    return refs.at(static_cast<int>(category));
}

MenuRef styleRef(Style style)
{
    static constexpr std::array<MenuRef, kStyleCount> refs{MenuAllAtOnce, MenuOneItem,
                                                           MenuTwoItems};
    return refs.at(static_cast<int>(style));
}

std::optional<Level> chosenLevel()
{
    // The first chosen option in menu order wins. An unbound reference throws through isChosen
    // rather than being skipped.
    for (Level level : kLevels) {
        if (isChosen(levelRef(level)))
            return level;
    }
    return std::nullopt;
}

std::optional<Style> chosenStyle()
{
    for (Style style : kStyles) {
        if (isChosen(styleRef(style)))
            return style;
    }
    return std::nullopt;
}

std::optional<Category> chosenCategory()
{
    for (Category category : kCategories) {
        if (isChosen(categoryRef(category)))
            return category;
    }
    return std::nullopt;
}

const char *rowLabelName(int k)
{
    static constexpr std::array<const char *, 20> kNames{
        "lblone",     "lbltwo",       "lblthree",    "lblfour",     "lblfive",
        "lblsix",     "lblseven",     "lbleight",    "lblnine",     "lblten",
        "lbleleven",  "lbltwelve",    "lblthirteen", "lblfourteen", "lblfifteen",
        "lblsixteen", "lblseventeen", "lbleighteen", "lblnineteen", "lbltwenty"};
    // Indexed by k-1, so k outside 1 to 20 throws out_of_range.
    return kNames.at(static_cast<std::size_t>(k - 1));
}

void setItemCount()
{
    // With no level chosen, itemCountOf gives 10.
    practice().ItemCount = static_cast<std::int16_t>(itemCountOf(chosenLevel()));
}

void clearTestFlags()
{
    PracticeState &state = practice();
    // Sets every one of the 81 flags to kFalse and zeroes every correct flag.
    state.styleFlags.fill(kFalse);
    state.correct.fill(0);
}

} // namespace quenzo
