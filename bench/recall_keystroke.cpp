// The time of one keystroke in a recall box, from the change of the box's text
// to the end of the auto-advance check, at an Advanced People practice: the
// keystroke that completes "Ines Beckwith" in box 5 with a capital H, so that
// the case conversion writes the text back, the change runs again inside the
// write, and both passes search the Advanced lists and move the focus on.
//
// Run:  bench_recall_keystroke            (median of 15 runs, by default)
//       bench_recall_keystroke -median 31
#include "model/practice.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "windows/recall/recallwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace quenzo;

class BenchRecallKeystroke : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Forms::setProgramEndHandler([] {});
        // The menu's choices, as the references give them after the menu has
        // closed: Advanced, People, all items at once.
        const auto choose = [this](QButtonGroup &group, const std::vector<MenuRef> &refs,
                                   MenuRef chosen) {
            for (MenuRef ref : refs) {
                auto option = std::make_unique<OptionButton>();
                group.addButton(option.get());
                option->setValue(ref == chosen);
                menuRefs().bindOption(ref, [button = option.get()]() -> std::optional<bool> {
                    return button->value();
                });
                m_options.push_back(std::move(option));
            }
        };
        choose(m_levels, {MenuNovice, MenuIntermediate, MenuAdvanced}, MenuAdvanced);
        choose(m_styles, {MenuAllAtOnce, MenuOneItem, MenuTwoItems}, MenuAllAtOnce);
        choose(m_categories,
               {MenuLetters, MenuNumbers, MenuAlphanumeric, MenuUSCities, MenuUSStates,
                MenuWorldCities, MenuCountries, MenuTelephone, MenuPeople},
               MenuPeople);
        practice().TestID = QStringLiteral("Advman1");
        form<RecallWindow>.show();
    }

    void keystroke_data()
    {
        QTest::addColumn<bool>("keyEvent");
        QTest::newRow("key event") << true;
        QTest::newRow("text change") << false;
    }
    void keystroke()
    {
        QFETCH(bool, keyEvent);
        QVERIFY(form<RecallWindow>.isLoaded());
        RecallWindow &window = *form<RecallWindow>.loaded();
        window.clockTimer->setEnabled(false);
        QLineEdit *box = window.answerBox(5);
        box->setText(QStringLiteral("Ines Beckwith"));
        QCOMPARE(window.focusWidget(), window.answerBox(6));

        QBENCHMARK {
            // The last letter is replaced by its capital, as typed over it.
            box->setSelection(12, 1);
            if (keyEvent)
                QTest::keyClick(box, 'H');
            else
                box->insert(QStringLiteral("H"));
        }
        QCOMPARE(box->text(), QStringLiteral("Ines Beckwith"));
        QCOMPARE(window.boxNumber(), 5);
        QCOMPARE(window.focusWidget(), window.answerBox(6));
    }

    void cleanupTestCase() { Forms::resetForTesting(); }

private:
    QButtonGroup m_levels;
    QButtonGroup m_styles;
    QButtonGroup m_categories;
    std::vector<std::unique_ptr<OptionButton>> m_options;
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (!arguments.contains(QStringLiteral("-median")))
        arguments << QStringLiteral("-median") << QStringLiteral("15");
    BenchRecallKeystroke bench;
    return QTest::qExec(&bench, arguments);
}

#include "recall_keystroke.moc"
