#include "windows/storedchoices.h"

#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/messagebox.h"
#include "platform/runtimeerror.h"
#include "platform/settingsstore.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>

#include <optional>
#include <stdexcept>
#include <utility>

namespace quenzo {

namespace {

// Whether the user has been told that choices could not be saved since the start
// or the last save that wrote the file.
bool toldOfUnsavedChoices = false;

bool isOfForm(const QWidget &control, StoredChoice::Form form)
{
    switch (form) {
    case StoredChoice::Form::Text:
        return qobject_cast<const QLineEdit *>(&control) != nullptr
               || qobject_cast<const QComboBox *>(&control) != nullptr;
    case StoredChoice::Form::Truth:
        return qobject_cast<const OptionButton *>(&control) != nullptr;
    case StoredChoice::Form::WholeNumber:
        return qobject_cast<const CheckBox *>(&control) != nullptr;
    }
    return false;
}

// The choices of one window, found by the window's object name.
template <typename Action>
void forEachChoiceOf(const QWidget &window, Action &&action)
{
    for (const StoredChoice &choice : kStoredChoices) {
        if (window.objectName() == QLatin1String(choice.window))
            action(choice);
    }
}

// The choice that a control shows, found by its own and its window's object
// names; a control of another kind than the choice's form needs is a fault.
const StoredChoice &choiceShownBy(const QWidget &control)
{
    const QString window = control.window()->objectName();
    for (const StoredChoice &choice : kStoredChoices) {
        if (window == QLatin1String(choice.window)
            && control.objectName() == QLatin1String(choice.control)) {
            if (!isOfForm(control, choice.form))
                throw std::logic_error("the control is not of the stored choice's kind");
            return choice;
        }
    }
    throw std::logic_error("the control shows no stored choice");
}

// Writes a stored text into its control, which runs the control's own handlers.
void restoreInto(QWidget &control, StoredChoice::Form form, const QString &stored)
{
    switch (form) {
    case StoredChoice::Form::Text:
        if (auto *box = qobject_cast<QComboBox *>(&control))
            box->setEditText(stored);
        else
            qobject_cast<QLineEdit *>(&control)->setText(stored);
        return;
    case StoredChoice::Form::Truth:
        qobject_cast<OptionButton *>(&control)->setValue(convert::toTruth(stored));
        return;
    case StoredChoice::Form::WholeNumber:
        qobject_cast<CheckBox *>(&control)->setValue(convert::toWholeNumber(stored));
        return;
    }
}

// The control of a choice in its window. The table and the windows are made
// together: a window without that control, or with a control of another kind
// than the choice's form needs, is a fault of the program.
QWidget &storedChoiceControl(const QWidget &window, const StoredChoice &choice)
{
    auto *control = window.findChild<QWidget *>(QLatin1String(choice.control));
    if (control == nullptr || !isOfForm(*control, choice.form))
        throw std::logic_error(std::string("the window has no control for the stored choice ")
                               + choice.key);
    return *control;
}

// A control's value in the form in which its choice is stored; the control is
// of the kind that form needs.
QString storedForm(const QWidget &control, StoredChoice::Form form)
{
    switch (form) {
    case StoredChoice::Form::Text:
        if (const auto *box = qobject_cast<const QComboBox *>(&control))
            return box->currentText();
        return qobject_cast<const QLineEdit *>(&control)->text();
    case StoredChoice::Form::Truth:
        return convert::truthText(qobject_cast<const OptionButton *>(&control)->value());
    case StoredChoice::Form::WholeNumber:
        return QString::number(qobject_cast<const CheckBox *>(&control)->value());
    }
    return {};
}

// The value that a stored text of the form stands for, as its control takes it
// when the text is restored; none for a text that the control cannot take, whose
// restore is a run-time error.
std::optional<QString> valueOf(StoredChoice::Form form, const QString &text)
{
    try {
        switch (form) {
        case StoredChoice::Form::Text:
            return text;
        case StoredChoice::Form::Truth:
            return convert::truthText(convert::toTruth(text));
        case StoredChoice::Form::WholeNumber:
            return QString::number(convert::toWholeNumber(text));
        }
    } catch (const RuntimeError &) {
        // Not a value of the form: it is the same as no other text.
    }
    return std::nullopt;
}

// Whether two stored texts of the form stand for one value: "true" and "True" for
// an option, "00" and "0" for the check box.
template <StoredChoice::Form form>
bool isSameValue(const QString &one, const QString &other)
{
    const std::optional<QString> value = valueOf(form, one);
    return value && value == valueOf(form, other);
}

settings::SameValue sameValueOf(StoredChoice::Form form)
{
    switch (form) {
    case StoredChoice::Form::Text:
        return nullptr; // a text is its own value
    case StoredChoice::Form::Truth:
        return &isSameValue<StoredChoice::Form::Truth>;
    case StoredChoice::Form::WholeNumber:
        return &isSameValue<StoredChoice::Form::WholeNumber>;
    }
    return nullptr;
}

} // namespace

void restoreChoices(const QWidget &window)
{
    forEachChoiceOf(window, [&window](const StoredChoice &choice) {
        const QString stored = settings::read(QString::fromLatin1(choice.key),
                                              QString::fromLatin1(choice.designText));
        restoreInto(storedChoiceControl(window, choice), choice.form, stored);
    });
}

void saveChoices(const QWidget &window)
{
    // Each control is a choice of the user's, but for the options of one
    // container, which are one choice together: exactly one of them is chosen.
    QList<settings::Choice> choices;
    QHash<const QWidget *, qsizetype> optionGroups; // a container, and its choice
    forEachChoiceOf(window, [&](const StoredChoice &choice) {
        const QWidget &control = storedChoiceControl(window, choice);
        const settings::Entry entry{QString::fromLatin1(choice.key),
                                    storedForm(control, choice.form)};
        if (choice.form == StoredChoice::Form::Truth) {
            const auto group = optionGroups.constFind(control.parentWidget());
            if (group != optionGroups.cend()) {
                choices[*group].entries.append(entry);
                return;
            }
            optionGroups.insert(control.parentWidget(), choices.size());
        }
        choices.append({{entry}, sameValueOf(choice.form)});
    });
    // The user is told once in each stretch of saves that cannot store a choice
    // of theirs: the first such save after the start, or after a save that wrote
    // the file, says so. A save that could not store only what the file holds
    // already, as far as this run has seen it, changes nothing for the next run,
    // and says nothing; nor does a save that had nothing to write end the stretch.
    const settings::SaveResult result = settings::save(choices);
    if (result == settings::SaveResult::Stored)
        toldOfUnsavedChoices = false;
    if (result != settings::SaveResult::NewTextsNotStored
        || std::exchange(toldOfUnsavedChoices, true))
        return;
    showMessage(QStringLiteral("Your choices could not be saved in the settings file\n%1.\n"
                               "They stay in use until the program ends.")
                    .arg(QDir::toNativeSeparators(settings::filePath())),
                QStringLiteral("Choices Not Saved."));
}

QString readStoredChoice(const QWidget &control)
{
    const StoredChoice &choice = choiceShownBy(control);
    return settings::read(QString::fromLatin1(choice.key), storedForm(control, choice.form));
}

void resetUnsavedChoicesNoticeForTesting()
{
    toldOfUnsavedChoices = false;
}

} // namespace quenzo
