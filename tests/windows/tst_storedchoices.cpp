// The table of stored choices against the windows that show them.

#include "platform/controls.h"
#include "qtsettingsfiles.h"
#include "storetestcase.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/start/welcomewindow.h"
#include "windows/storedchoices.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <utility>

using namespace quenzo;

namespace {

// The windows that show stored choices, in their design state: new and not
// loaded, so that nothing is restored yet.
struct DesignWindows
{
    MenuWindow menu;
    WelcomeWindow welcome;

    QWidget *named(const QString &name)
    {
        for (QWidget *window : {static_cast<QWidget *>(&menu), static_cast<QWidget *>(&welcome)}) {
            if (window->objectName() == name)
                return window;
        }
        return nullptr;
    }
};

// The controls of a window that take a choice of the user.
QList<QWidget *> choiceControls(const QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window.findChildren<QWidget *>()) {
        const bool isBox = qobject_cast<QComboBox *>(child) != nullptr
                           || (qobject_cast<QLineEdit *>(child) != nullptr
                               && qobject_cast<QComboBox *>(child->parentWidget()) == nullptr);
        if (isBox || qobject_cast<OptionButton *>(child) || qobject_cast<CheckBox *>(child))
            controls.append(child);
    }
    return controls;
}

} // namespace

class TestStoredChoices : public QObject
{
    Q_OBJECT

private slots:
    // Each choice's control is in its window, of the kind its stored form needs,
    // and in the window's design state shows the choice's design text: a window
    // that restores a missing key leaves its control as it was drawn.
    void everyChoiceHasItsControl_data()
    {
        QTest::addColumn<qsizetype>("row");
        for (qsizetype row = 0; row < qsizetype(kStoredChoices.size()); ++row)
            QTest::addRow("%s", kStoredChoices.at(std::size_t(row)).key) << row;
    }

    void everyChoiceHasItsControl()
    {
        QFETCH(qsizetype, row);
        const StoredChoice &choice = kStoredChoices.at(std::size_t(row));
        test::TestEnvironment env;
        DesignWindows windows;
        const QWidget *window = windows.named(QString::fromLatin1(choice.window));
        QVERIFY2(window, choice.window);
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(choice.control));
        QVERIFY2(control, choice.control);
        const QString design = QString::fromLatin1(choice.designText);
        switch (choice.form) {
        case StoredChoice::Form::Text:
            if (const auto *box = qobject_cast<QComboBox *>(control)) {
                QVERIFY(box->isEditable());
                QCOMPARE(box->currentText(), design);
            } else {
                const auto *line = qobject_cast<QLineEdit *>(control);
                QVERIFY2(line, choice.control);
                QCOMPARE(line->text(), design);
            }
            break;
        case StoredChoice::Form::Truth: {
            const auto *option = qobject_cast<OptionButton *>(control);
            QVERIFY2(option, choice.control);
            QVERIFY(design == u"True" || design == u"False");
            QCOMPARE(option->value(), design == u"True");
            break;
        }
        case StoredChoice::Form::WholeNumber: {
            const auto *check = qobject_cast<CheckBox *>(control);
            QVERIFY2(check, choice.control);
            QCOMPARE(QString::number(check->value()), design);
            break;
        }
        }
    }

    // Every control that takes a choice in these windows is stored, under a key
    // of its own.
    void everyChoiceControlIsStoredOnce()
    {
        test::TestEnvironment env;
        QSet<QString> keys;
        QSet<QString> stored; // window/control
        QStringList windows;
        for (const StoredChoice &choice : kStoredChoices) {
            const QString key = QString::fromLatin1(choice.key);
            QVERIFY2(!keys.contains(key), choice.key);
            keys.insert(key);
            const QString window = QString::fromLatin1(choice.window);
            stored.insert(window + u'/' + QString::fromLatin1(choice.control));
            if (!windows.contains(window))
                windows.append(window);
        }
        DesignWindows design;
        for (const QString &name : std::as_const(windows)) {
            const QWidget *window = design.named(name);
            QVERIFY2(window, qPrintable(name));
            const QList<QWidget *> controls = choiceControls(*window);
            QVERIFY(!controls.isEmpty());
            for (const QWidget *control : controls) {
                const QString id = name + u'/' + control->objectName();
                QVERIFY2(stored.contains(id), qPrintable(id));
            }
        }
    }

    // The level's options are saved as one choice, judged by its value: a level
    // that this run left alone keeps the one another program chose since, also
    // where the file spelled it as Qt's settings class does; a level chosen is
    // stored as the file's only one, the whole group in the program's spelling.
    // clang-format off
    void levelIsSavedAsOneChoice_data()
    {
        QTest::addColumn<QString>("truth");      // how the file spells a chosen option
        QTest::addColumn<bool>("intermediate");  // the user chooses Intermediate
        QTest::addColumn<QStringList>("stored"); // New, better and best then
        QTest::newRow("left alone") << "True" << false << QStringList{"False", "False", "True"};
        QTest::newRow("left alone, spelled as Qt does") << "true" << false << QStringList{"false", "false", "true"};
        QTest::newRow("chosen") << "True" << true << QStringList{"False", "True", "False"};
        QTest::newRow("chosen, spelled as Qt does") << "true" << true << QStringList{"False", "True", "False"};
    }
    // clang-format on

    void levelIsSavedAsOneChoice()
    {
        QFETCH(QString, truth);
        QFETCH(bool, intermediate);
        QFETCH(QStringList, stored);
        test::TestEnvironment env;
        const QString untruth = truth == u"True" ? QStringLiteral("False")
                                                 : QStringLiteral("false");
        test::writeWithQSettings(
            env.settingsFile(),
            {{"Name", "Ann"}, {"New", truth}, {"better", untruth}, {"best", untruth}});
        MenuWindow &menu = form<MenuWindow>.load();
        QVERIFY(menu.noviceOption->value());
        // Another program saves Advanced.
        QByteArray other = test::bytesOf(env.settingsFile());
        other.replace("New=" + truth.toUtf8(), "New=" + untruth.toUtf8());
        other.replace("best=" + untruth.toUtf8(), "best=" + truth.toUtf8());
        test::writeBytes(env.settingsFile(), other);

        if (intermediate)
            menu.intermediateOption->click();
        saveChoices(menu);
        const QStringList keys{"New", "better", "best"};
        for (qsizetype i = 0; i < keys.size(); ++i)
            QCOMPARE(test::storedSetting(keys.at(i)), stored.at(i));
        QCOMPARE(test::storedSetting(QStringLiteral("Name")), QStringLiteral("Ann"));
        QVERIFY(env.messages().isEmpty());
    }
};

QTEST_MAIN(TestStoredChoices)
#include "tst_storedchoices.moc"
