#include "model/practice.h"

#include "platform/runtimeerror.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace quenzo {

namespace {

constexpr std::array<const char *, kLevelCount> kLevelParts{"Nov", "Int", "Adv"};
constexpr std::array<const char *, kCategoryCount> kCategoryParts{
    "Let", "Num", "Alph", "Cit", "State", "World", "Count", "Tel", "Man"};
constexpr std::array<const char *, kStyleCount> kStyleParts{"All", "One", "Two"};

QString controlText(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return convert::truthText(button->isChecked());
    throw RuntimeError("the control has no text");
}

} // namespace

QString styleFlagName(StyleFlag flag)
{
    const int index = static_cast<int>(flag);
    return QString::fromLatin1(kLevelParts.at(index / (kCategoryCount * kStyleCount)))
           + QString::fromLatin1(kCategoryParts.at(index / kStyleCount % kCategoryCount))
           + QString::fromLatin1(kStyleParts.at(index % kStyleCount));
}

PracticeState &practice()
{
    static PracticeState state;
    return state;
}

void MenuReferences::bind(MenuRef ref, QWidget *control)
{
    Binding &b = m_bindings.at(ref);
    b.control = control;
    b.bound = true;
    b.keptValue = false;
    b.keptText.clear();
}

void MenuReferences::keepValues()
{
    for (Binding &b : m_bindings) {
        if (b.control) {
            b.keptText = controlText(b.control);
            b.keptValue = true;
        }
    }
}

bool MenuReferences::isBound(MenuRef ref) const
{
    return m_bindings.at(ref).bound;
}

const MenuReferences::Binding &MenuReferences::binding(MenuRef ref) const
{
    const Binding &b = m_bindings.at(ref);
    if (!b.bound)
        throw RuntimeError("object variable not set");
    return b;
}

bool MenuReferences::value(MenuRef ref) const
{
    const Binding &b = binding(ref);
    if (b.keptValue)
        return b.keptText == QLatin1String("True");
    const auto *button = qobject_cast<const QAbstractButton *>(b.control.data());
    if (button == nullptr)
        throw RuntimeError("the control has no value");
    return button->isChecked();
}

QString MenuReferences::text(MenuRef ref) const
{
    const Binding &b = binding(ref);
    if (b.keptValue)
        return b.keptText;
    if (!b.control)
        throw RuntimeError("the control is gone");
    return controlText(b.control);
}

void MenuReferences::reset()
{
    m_bindings = {};
}

MenuReferences &menuRefs()
{
    static MenuReferences refs;
    return refs;
}

MenuRef levelRef(Level level)
{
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
    return kNames.at(static_cast<std::size_t>(k - 1));
}

void SetItemCount()
{
    practice().ItemCount = static_cast<std::int16_t>(itemCountOf(chosenLevel()));
}

void ClearTestFlags()
{
    PracticeState &state = practice();
    state.styleFlags.fill(kFalse);
    state.correct.fill(0);
}

} // namespace quenzo
