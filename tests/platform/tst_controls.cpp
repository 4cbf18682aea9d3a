#include "platform/controls.h"
#include "testenv.h"
#include "windows/about/aboutbox.h"
#include "windows/menu/menuwindow.h"
#include "windows/presentation/listwindow.h"
#include "windows/presentation/timedwindow.h"
#include "windows/recall/recallwindow.h"
#include "windows/review/resultswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

using namespace quenzo;

namespace {

// A window of the program, as its design builds it (not loaded).
std::unique_ptr<QWidget> makeWindow(const QString &name)
{
    if (name == u"frmMenu")
        return std::make_unique<MenuWindow>();
    if (name == u"frmtimed")
        return std::make_unique<TimedWindow>();
    if (name == u"FrmMemExercise")
        return std::make_unique<ListWindow>();
    if (name == u"frmmemtest")
        return std::make_unique<RecallWindow>();
    if (name == u"frmAboutQZ2")
        return std::make_unique<AboutBox>();
    if (name == u"frmcheckanswer")
        return std::make_unique<ResultsWindow>(QStringList());
    return nullptr;
}

void addWindowsWithButtons()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"frmMenu", "frmtimed", "FrmMemExercise", "frmmemtest", "frmAboutQZ2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Clicks a new control of the given type through QAbstractButton::click(),
// called on the control's own type as the program's code would, from the given
// value. Gives its value after the click and the Click events it raised.
template <typename Control>
std::pair<int, qsizetype> clickFrom(int before)
{
    QWidget parent;
    auto *control = new Control(QString(), &parent);
    control->setValue(before);
    const QSignalSpy clickEvents(control, &Control::clickEvent);
    control->click();
    return {static_cast<int>(control->value()), clickEvents.count()};
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void buttonsKeepTheSystemColours_data() { addWindowsWithButtons(); }

    // A window's back colour must not tint the buttons and drop-down boxes on it.
    void buttonsKeepTheSystemColours()
    {
        QFETCH(QString, window);
        test::TestEnvironment env;
        const std::unique_ptr<QWidget> form = makeWindow(window);
        QList<QWidget *> controls;
        for (QPushButton *button : form->findChildren<QPushButton *>())
            controls << button;
        for (QComboBox *box : form->findChildren<QComboBox *>())
            controls << box;
        QVERIFY(!controls.isEmpty());
        for (const QWidget *control : std::as_const(controls)) {
            const QPalette system = QApplication::palette(control);
            QVERIFY2(control->palette().color(QPalette::Button) == system.color(QPalette::Button),
                     qPrintable(control->objectName()));
            if (qobject_cast<const QPushButton *>(control))
                QVERIFY2(control->palette().color(QPalette::Window)
                             == system.color(QPalette::Window),
                         qPrintable(control->objectName()));
        }
    }

    void buttonCaptionsFitTheirButtons_data() { addWindowsWithButtons(); }

    void buttonCaptionsFitTheirButtons()
    {
        QFETCH(QString, window);
        test::TestEnvironment env;
        const std::unique_ptr<QWidget> form = makeWindow(window);
        for (const QPushButton *button : form->findChildren<QPushButton *>()) {
            const int caption =
                QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width();
            // A few pixels clear of the button's edges on either side.
            QVERIFY2(caption + 2 * 3 <= button->width(),
                     qPrintable(button->objectName() + u' ' + QString::number(caption) + u'/'
                                + QString::number(button->width())));
        }
    }

    // A click chooses an option and turns a check box to its next value, as the
    // user's click does, and raises the control's Click event once.
    void clickSetsTheValue_data()
    {
        QTest::addColumn<bool>("option"); // an option button, else a check box
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("option button") << true << 0 << 1;
        QTest::newRow("check box, cleared") << false << 0 << 1;
        QTest::newRow("check box, ticked") << false << 1 << 0;
        QTest::newRow("check box, dimmed") << false << 2 << 0;
    }

    void clickSetsTheValue()
    {
        QFETCH(bool, option);
        QFETCH(int, before);
        QFETCH(int, after);
        const auto [value, clickEvents] = option ? clickFrom<OptionButton>(before)
                                                 : clickFrom<CheckBox>(before);
        QCOMPARE(value, after);
        QCOMPARE(clickEvents, 1);
    }

    // clang-format off
    void frameCaptionSitsOnTheBorder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("frame");
        for (const char *frame : {"Frame5", "Frame1", "Frame2", "Frame4", "Frame3"})
            QTest::addRow("MenuWindow %s", frame) << QStringLiteral("frmMenu")
                                               << QString::fromLatin1(frame);
        for (const char *frame : {"Frame2", "Frame1"})
            QTest::addRow("ResultsWindow %s", frame) << QStringLiteral("frmcheckanswer")
                                                      << QString::fromLatin1(frame);
    }
    // clang-format on

    // The top border runs through the middle of the caption, above the frame's
    // first row of controls, which stand at their design places.
    void frameCaptionSitsOnTheBorder()
    {
        QFETCH(QString, window);
        QFETCH(QString, frame);
        test::TestEnvironment env;
        const std::unique_ptr<QWidget> form = makeWindow(window);
        auto *box = form->findChild<QGroupBox *>(frame);
        QVERIFY(box);
        const QImage image = box->grab().toImage();
        const QColor back = box->palette().color(QPalette::Window);
        // The border as drawn, right of the caption.
        const int x = image.width() - 4;
        int border = 0;
        while (border < image.height() && image.pixelColor(x, border) == back)
            ++border;
        const int captionHeight = QFontMetrics(box->font()).height();
        QVERIFY2(border > 0 && border < captionHeight, qPrintable(QString::number(border)));
        for (const QWidget *control : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden())
                continue;
            QVERIFY2(control->y() > border + 1, qPrintable(control->objectName()));
        }
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
