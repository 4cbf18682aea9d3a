#pragma once

#include "model/clock.h"
#include "platform/conversions.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace quenzo {

// The three levels, nine categories and three practice styles, in the order in
// which the menu lists them.
enum class Level : std::uint8_t { Novice, Intermediate, Advanced };
enum class Category : std::uint8_t {
    Letters,
    Numbers,
    Alphanumeric,
    USCities,
    USStates,
    WorldCities,
    Countries,
    Telephone,
    People
};
enum class Style : std::uint8_t { All, One, Two };

inline constexpr int kLevelCount = 3;
inline constexpr int kCategoryCount = 9;
inline constexpr int kStyleCount = 3;

inline constexpr std::array<Level, kLevelCount> kLevels{Level::Novice, Level::Intermediate,
                                                        Level::Advanced};
inline constexpr std::array<Category, kCategoryCount> kCategories{
    Category::Letters,   Category::Numbers,   Category::Alphanumeric,
    Category::USCities,  Category::USStates,  Category::WorldCities,
    Category::Countries, Category::Telephone, Category::People};
inline constexpr std::array<Style, kStyleCount> kStyles{Style::All, Style::One, Style::Two};

// The style flags: one for each level, category and style, named level part,
// category part, style part. Declared level by level, category by category,
// and within a category All, One, Two.
// clang-format off
enum StyleFlag : std::uint8_t {
    NovLetAll, NovLetOne, NovLetTwo, NovNumAll, NovNumOne, NovNumTwo,
    NovAlphAll, NovAlphOne, NovAlphTwo, NovCitAll, NovCitOne, NovCitTwo,
    NovStateAll, NovStateOne, NovStateTwo, NovWorldAll, NovWorldOne, NovWorldTwo,
    NovCountAll, NovCountOne, NovCountTwo, NovTelAll, NovTelOne, NovTelTwo,
    NovManAll, NovManOne, NovManTwo,
    IntLetAll, IntLetOne, IntLetTwo, IntNumAll, IntNumOne, IntNumTwo,
    IntAlphAll, IntAlphOne, IntAlphTwo, IntCitAll, IntCitOne, IntCitTwo,
    IntStateAll, IntStateOne, IntStateTwo, IntWorldAll, IntWorldOne, IntWorldTwo,
    IntCountAll, IntCountOne, IntCountTwo, IntTelAll, IntTelOne, IntTelTwo,
    IntManAll, IntManOne, IntManTwo,
    AdvLetAll, AdvLetOne, AdvLetTwo, AdvNumAll, AdvNumOne, AdvNumTwo,
    AdvAlphAll, AdvAlphOne, AdvAlphTwo, AdvCitAll, AdvCitOne, AdvCitTwo,
    AdvStateAll, AdvStateOne, AdvStateTwo, AdvWorldAll, AdvWorldOne, AdvWorldTwo,
    AdvCountAll, AdvCountOne, AdvCountTwo, AdvTelAll, AdvTelOne, AdvTelTwo,
    AdvManAll, AdvManOne, AdvManTwo,
    StyleFlagCount
};
// clang-format on
static_assert(StyleFlagCount == kLevelCount * kCategoryCount * kStyleCount);

constexpr StyleFlag styleFlag(Level level, Category category, Style style)
{
    return static_cast<StyleFlag>(
        (static_cast<int>(level) * kCategoryCount + static_cast<int>(category)) * kStyleCount
        + static_cast<int>(style));
}

// The flag's name, such as "NovLetAll".
QString styleFlagName(StyleFlag flag);

// The references to the menu's controls, in the order in which they are declared.
// clang-format off
enum MenuRef : std::uint8_t {
    MenuName, MenuAge, MenuNovice, MenuIntermediate, MenuAdvanced,
    MenuAllAtOnce, MenuOneItem, MenuTwoItems, MenuOneSeconds, MenuTwoSeconds,
    MenuPracticeNo2, MenuLetters, MenuNumbers, MenuAlphanumeric, MenuUSCities,
    MenuUSStates, MenuWorldCities, MenuCountries, MenuTelephone, MenuPeople,
    MenuPracticeNo,
    MenuRefCount
};
// clang-format on

// What the windows of one practice share: the chosen practice, its item count,
// the style flags, the correct flags, the recall clock and the references to the
// menu's controls.
struct PracticeState
{
    QString TestID;
    std::int16_t ItemCount = 0;
    std::array<std::int16_t, StyleFlagCount> styleFlags{};
    std::array<std::int16_t, 20> correct{}; // Correct1 .. Correct20, at index 0 .. 19
    RecallClock clock;

    std::int16_t &flag(StyleFlag f) { return styleFlags[f]; }
    bool isSet(StyleFlag f) const { return styleFlags[f] == kTrue; }

    // Correct flag k, k from 1 to 20.
    std::int16_t &Correct(int k) { return correct.at(k - 1); }
};

// The program's one practice state.
PracticeState &practice();

// The references to the menu's controls. Each names a control of the menu that
// was loaded last: read while that menu is loaded, it gives the control's value
// now; read after the menu has been unloaded, the value the control had then.
// The menu binds each reference to a reader of its control, so the practice
// sees the choices without knowing what the controls are.
class MenuReferences
{
public:
    // Reads a text box's or combo box's text now; nothing once the control is gone.
    using TextReader = std::function<std::optional<QString>()>;
    // Reads whether an option is chosen now; nothing once the control is gone.
    using OptionReader = std::function<std::optional<bool>()>;

    // Binds one reference to a box or to an option.
    void bindText(MenuRef ref, TextReader read);
    void bindOption(MenuRef ref, OptionReader read);
    // Keeps every bound control's present value for the time after its window
    // has gone; called when the menu unloads.
    void keepValues();

    bool isBound(MenuRef ref) const;
    // An option's value: chosen or not. Reading an unbound reference, a box's
    // reference or a gone control is a run-time error.
    bool value(MenuRef ref) const;
    // A box's text, or an option's value as "True" or "False".
    QString text(MenuRef ref) const;

    // Unbinds everything. For tests.
    void reset();

private:
    struct Binding
    {
        TextReader readText;
        OptionReader readOption;
        std::optional<QString> kept; // the value when the menu unloaded
    };
    const Binding &binding(MenuRef ref) const;
    // The control's value now, as text; nothing when it is gone.
    static std::optional<QString> currentText(const Binding &b);

    std::array<Binding, MenuRefCount> m_bindings{};
};

MenuReferences &menuRefs();

// Thin names for reading the references, as the windows use them.
inline bool isChosen(MenuRef ref)
{
    return menuRefs().value(ref);
}

// Reads whether an option of the menu is chosen: isChosen in the program, a
// table of choices in a test. May throw a run-time error, as isChosen does for
// a reference that is not bound.
using ChoiceReader = std::function<bool(MenuRef)>;

inline QString menuText(MenuRef ref)
{
    return menuRefs().text(ref);
}

// The level and category chosen in the menu, read through the references;
// empty when none of the group is chosen.
std::optional<Level> chosenLevel();
std::optional<Category> chosenCategory();
std::optional<Style> chosenStyle();
MenuRef levelRef(Level level);
MenuRef categoryRef(Category category);
MenuRef styleRef(Style style);

// How many items a practice of a level has: 15 Intermediate, 20 Advanced,
// else (Novice, or no level) 10.
constexpr int itemCountOf(std::optional<Level> level)
{
    if (level == Level::Intermediate)
        return 15;
    if (level == Level::Advanced)
        return 20;
    return 10;
}

// How many practices a level has: 5 Novice, else (Intermediate, Advanced, or no
// level) 3.
constexpr int practiceCount(std::optional<Level> level)
{
    return level == Level::Novice ? 5 : 3;
}

// Sets ItemCount from the level chosen in the menu.
void setItemCount();

// Clears the 81 style flags and the 20 correct flags; TestID and ItemCount stay.
void clearTestFlags();

// The name of the label that shows the item or answer of row k (1 to 20):
// "lblone" .. "lbltwenty".
const char *rowLabelName(int k);

} // namespace quenzo
