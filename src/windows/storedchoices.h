#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QWidget;

namespace quenzo {

// A choice that the program keeps between runs in the settings store: the
// window whose control shows it, that control, the key it is stored under, the
// form its value takes there, and the text the control shows in its design
// state, which is what a window restores when nothing is stored under the key.
struct StoredChoice
{
    // How a control's value is written in the store.
    enum class Form : std::uint8_t {
        Text,        // a text box's or editable combo box's text, as typed
        Truth,       // an option: "True" when chosen, else "False"
        WholeNumber, // a check box's value as a decimal number: "0", "1" or "2"
    };

    const char *window;  // the object name of the window
    const char *control; // the object name of the control in that window
    const char *key;
    Form form;
    const char *designText;
};

// Every choice the program stores, all of them in the settings store's one
// section, "display" (see platform/settingsstore.h). A window's choices are
// listed in the order in which it restores them; that order is part of what a
// window does when it loads, since writing a restored value into a control runs
// the control's handlers (the practice number is checked before the level is
// restored).
// clang-format off
inline constexpr auto kStoredChoices = std::to_array<StoredChoice>({
    {"frmmemwel", "chkstart", "MyOption",   StoredChoice::Form::WholeNumber, "0"},
    {"frmMenu",   "Text1",    "Name",       StoredChoice::Form::Text,        ""},
    {"frmMenu",   "Combo1",   "Age",        StoredChoice::Form::Text,        ""},
    {"frmMenu",   "Combo2",   "num",        StoredChoice::Form::Text,        ""},
    {"frmMenu",   "OptNov",   "New",        StoredChoice::Form::Truth,       "True"},
    {"frmMenu",   "OptInt",   "better",     StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptAdv",   "best",       StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptAll",   "everything", StoredChoice::Form::Truth,       "True"},
    {"frmMenu",   "OptOne",   "onesecond",  StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "opttwo",   "twosecond",  StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptLet",   "letter",     StoredChoice::Form::Truth,       "True"},
    {"frmMenu",   "OptNum",   "number",     StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptAlph",  "numlett",    StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptCit",   "metro",      StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptState", "statewide",  StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptWorld", "oneworld",   StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptCount", "countries",  StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptTel",   "telenum",    StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "OptMan",   "sentences",  StoredChoice::Form::Truth,       "False"},
    {"frmMenu",   "Combo3",   "onetime",    StoredChoice::Form::Text,        "1"},
    {"frmMenu",   "Combo4",   "twotime",    StoredChoice::Form::Text,        "1"},
});
// clang-format on

// Restores the window's choices one after the other, each read from the store
// with its design text as the default and written into its control, which runs
// the control's handlers. A stored text that the control cannot take (an option
// stored as "yes") is a run-time error, which ends the restore there.
void restoreChoices(const QWidget &window);

// Stores every choice of the window, as its controls show them now, in one save.
// The options of one container are one choice, and so is each other control; a
// choice is judged by its value, not by how the file spells it (see
// settings::save). When the settings file cannot be written and a choice differs
// from what the file held as this run last saw it (read it or wrote it; for a
// key it did not hold, the default of its first read), the choice is lost for
// the next run and the user is told so: once for each stretch of such failed
// saves, the first after the start or after a save that wrote the file. The
// choices stay in use until the program ends.
void saveChoices(const QWidget &window);

// The stored text of the choice that the control shows, or the control's value
// now when nothing is stored.
QString readStoredChoice(const QWidget &control);

// Lets the next choices that cannot be saved be told of again. For tests.
void resetUnsavedChoicesNoticeForTesting();

} // namespace quenzo
