#include "model/practice.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/resolu.h"
#include "platform/twips.h"
#include "testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace quenzo;

namespace {

// The screen these tests run on: 1024 x 768 pixels at 96 dots per inch (15
// twips a pixel), so that a fit scales everything by 1.28.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// A window built like the program's windows: a label, a combo box, a frame
// holding a label, a shape and a hidden label, all in the window's font, which
// they do not set themselves.
class Sample : public Form
{
public:
    Sample()
    {
        setFont(designFont(8.25, true));
        makeControl<Label>(this, "lblTitle", 240, 120, 3000, 375, QStringLiteral("Title"));
        auto *combo = makeControl<QComboBox>(this, "Combo1", 240, 720, 2400, 315);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("1"), QStringLiteral("2")});
        auto *frame = makeControl<QFrame>(this, "Frame1", 240, 1440, 4800, 3000);
        frame->setFrameShape(QFrame::Box);
        makeControl<Label>(frame, "lblInner", 120, 300, 2400, 300, QStringLiteral("Inside"));
        makeControl<Shape>(this, "Shape1", 5400, 240, 1500, 900);
        makeControl<Label>(this, "lblHidden", 5400, 1500, 1200, 300, QStringLiteral("Hidden"))
            ->hide();
        twips::sizeClientArea(this, 10440, 6720);
        move(60, 40);
    }

    QWidget *control(const char *name) const
    {
        return findChild<QWidget *>(QString::fromLatin1(name));
    }
};

// The controls whose places the tests follow, in the window's order.
const char *const kPlaced[] = {"lblTitle", "Combo1", "Frame1", "lblInner", "Shape1", "lblHidden"};
// The controls that show text in the window's font.
const char *const kTexts[] = {"lblTitle", "Combo1", "Frame1", "lblInner", "lblHidden"};

QList<QRect> placesOf(const Sample &window)
{
    QList<QRect> places;
    for (const char *name : kPlaced)
        places.append(window.control(name)->geometry());
    return places;
}

// The places of the sample's controls at design size, and after a fit to this
// screen (x 1.28).
const QList<QRect> kDesignPlaces = {{16, 8, 200, 25}, {16, 48, 160, 21},  {16, 96, 320, 200},
                                    {8, 20, 160, 20}, {360, 16, 100, 60}, {360, 100, 80, 20}};
const QList<QRect> kFittedPlaces = {{20, 10, 256, 32}, {20, 61, 205, 21},  {20, 123, 410, 256},
                                    {10, 26, 205, 26}, {461, 20, 128, 77}, {461, 128, 102, 26}};
const QRect kDesignWindow{60, 40, 696, 448};
const QRect kFittedWindow{77, 51, 891, 573};

// The window's outer corner and inner size, as the scaling moves it.
QRect windowPlace(const QWidget &window)
{
    return {window.pos(), window.size()};
}

void checkFonts(const Sample &window, double pointSize)
{
    for (const char *name : kTexts) {
        const double actual = window.control(name)->font().pointSizeF();
        QVERIFY2(qAbs(actual - pointSize) < 1e-4,
                 qPrintable(QStringLiteral("%1: %2 pt, expected %3")
                                .arg(QString::fromLatin1(name))
                                .arg(actual)
                                .arg(pointSize)));
    }
    // A shape has no text and keeps the font it had.
    QCOMPARE(window.control("Shape1")->font().pointSizeF(), 8.25);
}

} // namespace

class TestResolu : public QObject
{
    Q_OBJECT

private slots:
    void init() { resolu::state() = {}; }

    // clang-format off
    void screenRatios_data()
    {
        QTest::addColumn<double>("screenWidthTwips");
        QTest::addColumn<double>("screenHeightTwips");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<int>("widthPx");
        QTest::addColumn<int>("heightPx");
        QTest::addColumn<float>("ratioX");
        QTest::addColumn<float>("ratioY");
        QTest::addColumn<float>("fontFactor");
        QTest::addColumn<float>("windowWidth");
        QTest::addColumn<float>("windowHeight");
        QTest::addColumn<float>("fontSize");

        // The review window: 10440 x 6720 twips, fonts of 8.25 pt.
        QTest::newRow("640x480") << 9600.0 << 7200.0 << 15.0 << 640 << 480 << 0.8f << 0.8f
                                 << 0.8f << 8352.0f << 5376.0f << 6.6f;
        QTest::newRow("800x600") << 12000.0 << 9000.0 << 15.0 << 800 << 600 << 1.0f << 1.0f
                                 << 1.0f << 10440.0f << 6720.0f << 8.25f;
        QTest::newRow("1024x768") << 15360.0 << 11520.0 << 15.0 << 1024 << 768 << 1.28f << 1.28f
                                  << 1.28f << 13363.2f << 8601.6f << 10.56f;
        QTest::newRow("1152x864") << 17280.0 << 12960.0 << 15.0 << 1152 << 864 << 1.44f << 1.44f
                                  << 1.44f << 15033.6f << 9676.8f << 11.88f;
        QTest::newRow("1280x1024") << 19200.0 << 15360.0 << 15.0 << 1280 << 1024 << 1.6f
                                   << 1.7066667f << 1.6533334f << 16704.0f << 11468.8f << 13.64f;
        // The ratios depend on the pixels alone, whatever the twips per pixel.
        QTest::newRow("1024x768 at 120 dpi") << 12288.0 << 9216.0 << 12.0 << 1024 << 768 << 1.28f
                                             << 1.28f << 1.28f << 13363.2f << 8601.6f << 10.56f;
        QTest::newRow("twips per pixel rounded") << 15360.0 << 11520.0 << 14.6 << 1024 << 768
                                                 << 1.28f << 1.28f << 1.28f << 13363.2f
                                                 << 8601.6f << 10.56f;
    }
    // clang-format on

    void screenRatios()
    {
        QFETCH(double, screenWidthTwips);
        QFETCH(double, screenHeightTwips);
        QFETCH(double, twipsPerPixel);
        const resolu::ScreenFit fit = resolu::screenFit(screenWidthTwips, screenHeightTwips,
                                                        twipsPerPixel, twipsPerPixel);
        QTEST(int(fit.widthPx), "widthPx");
        QTEST(int(fit.heightPx), "heightPx");
        QTEST(fit.ratioX, "ratioX");
        QTEST(fit.ratioY, "ratioY");

        const float fontFactor = resolu::fontFactor(fit.ratioX, fit.ratioY);
        QTEST(fontFactor, "fontFactor");
        const resolu::TwipsRect window = resolu::scaledRect({0, 0, 10440, 6720}, fit.ratioX,
                                                            fit.ratioY, false);
        QTEST(window.width, "windowWidth");
        QTEST(window.height, "windowHeight");
        QTEST(resolu::scaledFontSize(8.25f, fontFactor), "fontSize");
    }

    void screenTooLargeForTheMeasures()
    {
        QVERIFY_THROWS_EXCEPTION(RuntimeError, resolu::screenFit(40000.0 * 15, 9000, 15, 15));
        QVERIFY_THROWS_EXCEPTION(RuntimeError,
                                 resolu::fontFactor(std::numeric_limits<float>::max(),
                                                    std::numeric_limits<float>::max()));
    }

    void comboBoxKeepsItsHeight()
    {
        const resolu::TwipsRect rect{240, 720, 2400, 315};
        const resolu::TwipsRect combo = resolu::scaledRect(rect, 1.6f, 1.7066667f, true);
        const resolu::TwipsRect other = resolu::scaledRect(rect, 1.6f, 1.7066667f, false);
        QCOMPARE(combo.left, 384.0f);
        QCOMPARE(combo.top, 1228.8f);
        QCOMPARE(combo.width, 3840.0f);
        QCOMPARE(combo.height, 315.0f);
        QCOMPARE(other.height, 537.6f);
    }

    void controlsInTheWindowsOrder()
    {
        test::TestEnvironment env;
        Sample window;
        QStringList names;
        for (const QWidget *control : resolu::controlsOf(window))
            names << control->objectName();
        // The combo box's own list, text box and scroll bars are not controls
        // of the window.
        QCOMPARE(names,
                 (QStringList{"lblTitle", "Combo1", "Frame1", "lblInner", "Shape1", "lblHidden"}));
    }

    // clang-format off
    void scaleFormByFactors_data()
    {
        QTest::addColumn<float>("factorX");
        QTest::addColumn<float>("factorY");
        QTest::addColumn<bool>("moveForm");
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<QRect>("windowAfter");
        QTest::addColumn<double>("fontSize");

        QTest::newRow("1.28") << 1.28f << 1.28f << true << kFittedPlaces << kFittedWindow << 10.56;
        // Unequal factors stretch down more than across; fonts grow by the mean.
        QTest::newRow("1.6 x 1.7066667")
            << 1.6f << 1.7066667f << true
            << QList<QRect>{{26, 14, 320, 43}, {26, 82, 256, 21}, {26, 164, 512, 341},
                            {13, 34, 256, 34}, {576, 27, 160, 102}, {576, 171, 128, 34}}
            << QRect(96, 68, 1114, 765) << 13.64;
        QTest::newRow("0.8") << 0.8f << 0.8f << true
                             << QList<QRect>{{13, 6, 160, 20},  {13, 38, 128, 21},
                                             {13, 77, 256, 160}, {6, 16, 128, 16},
                                             {288, 13, 80, 48},  {288, 80, 64, 16}}
                             << QRect(48, 32, 557, 358) << 6.6;
        QTest::newRow("1: nothing changes") << 1.0f << 1.0f << true << kDesignPlaces
                                            << kDesignWindow << 8.25;
        // After a resize the window keeps the place and size the user gave it.
        QTest::newRow("window not moved") << 1.28f << 1.28f << false << kFittedPlaces
                                          << kDesignWindow << 10.56;
        // An overflow of the font factor stops before anything changes.
        QTest::newRow("overflow") << std::numeric_limits<float>::max()
                                  << std::numeric_limits<float>::max() << true << kDesignPlaces
                                  << kDesignWindow << 8.25;
    }
    // clang-format on

    void scaleFormByFactors()
    {
        QFETCH(float, factorX);
        QFETCH(float, factorY);
        QFETCH(bool, moveForm);
        test::TestEnvironment env;
        Sample window;
        QCOMPARE(placesOf(window), kDesignPlaces);
        QCOMPARE(windowPlace(window), kDesignWindow);
        resolu::state().MoveForm = moveForm ? kTrue : kFalse;

        scaleForm(factorX, factorY, window);

        QTEST(placesOf(window), "places");
        QTEST(windowPlace(window), "windowAfter");
        QFETCH(double, fontSize);
        checkFonts(window, fontSize);
    }

    void fitToScreenSetsTheScaling()
    {
        test::TestEnvironment env;
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(kScreenWidth, kScreenHeight));
        Sample window;
        resolu::state().Resized = kTrue; // as left by an earlier window

        fitToScreen(window);

        QCOMPARE(placesOf(window), kFittedPlaces);
        QCOMPARE(windowPlace(window), kFittedWindow);
        checkFonts(window, 10.56);
        const resolu::ScalingState &s = resolu::state();
        QCOMPARE(s.DesignWidth, 800);
        QCOMPARE(s.DesignHeight, 600);
        QCOMPARE(s.TwipsX, 15);
        QCOMPARE(s.TwipsY, 15);
        QCOMPARE(s.ScreenWidthPx, kScreenWidth);
        QCOMPARE(s.ScreenHeightPx, kScreenHeight);
        QCOMPARE(s.RatioX, 1.28f);
        QCOMPARE(s.RatioY, 1.28f);
        QCOMPARE(s.MoveForm, kTrue);
        QCOMPARE(s.Resized, kFalse);
        QCOMPARE(s.LastWidth, 891 * 15);
        QCOMPARE(s.LastHeight, 573 * 15);
    }

    void resizeFollowsTheWindowAfterTheFirst()
    {
        test::TestEnvironment env;
        Sample window;
        fitToScreen(window);

        // The first resize after a fit changes nothing, whatever the size.
        window.resize(2 * 891, 573);
        resizeForm(window);
        QCOMPARE(placesOf(window), kFittedPlaces);
        checkFonts(window, 10.56);
        QCOMPARE(resolu::state().Resized, kTrue);
        QCOMPARE(resolu::state().MoveForm, kTrue);
        QCOMPARE(resolu::state().LastWidth, 891 * 15);

        // The next one scales by the new size over the stored one: twice as
        // wide, as high as before. The window keeps the size it was given.
        resizeForm(window);
        const QList<QRect> wide = {{40, 10, 512, 32}, {40, 61, 410, 21},  {40, 123, 820, 256},
                                   {20, 26, 410, 26}, {922, 20, 256, 77}, {922, 128, 204, 26}};
        QCOMPARE(placesOf(window), wide);
        QCOMPARE(windowPlace(window), QRect(kFittedWindow.topLeft(), QSize(2 * 891, 573)));
        checkFonts(window, 15.84);
        QCOMPARE(resolu::state().MoveForm, kFalse);
        QCOMPARE(resolu::state().LastWidth, 2 * 891 * 15);
        QCOMPARE(resolu::state().LastHeight, 573 * 15);

        // Same size again: nothing moves.
        resizeForm(window);
        QCOMPARE(placesOf(window), wide);

        // Back to the fitted size: back to the fitted places.
        window.resize(891, 573);
        resizeForm(window);
        QCOMPARE(placesOf(window), kFittedPlaces);
        QCOMPARE(windowPlace(window), kFittedWindow);
    }

    void resizeOfAWindowNeverFitted()
    {
        test::TestEnvironment env;
        Sample window;
        resizeForm(window);
        QCOMPARE(resolu::state().Resized, kTrue);
        window.resize(2 * 696, 448);
        resizeForm(window);
        resizeForm(window);
        QCOMPARE(placesOf(window), kDesignPlaces);
        QCOMPARE(windowPlace(window), QRect(kDesignWindow.topLeft(), QSize(2 * 696, 448)));
        checkFonts(window, 8.25);
        QCOMPARE(resolu::state().LastWidth, 0);
        QCOMPARE(resolu::state().LastHeight, 0);
    }
};

int main(int argc, char *argv[])
{
    // The offscreen platform's screen, made the size these tests expect.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kScreenWidth)
                   .arg(kScreenHeight)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());

    QApplication app(argc, argv);
    TestResolu test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resolu.moc"
