/*
 * Checks three placement functions against fixed numbers. centeredPosition places a window within
 * a screen. fitToScreenArea makes a first placement from a design size and frame margins.
 * refitToScreenArea places the window again once its real frame and inner rectangle are known.
 */
#include "platform/placement.h"

#include <QTest>

using namespace quenzo;

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void centeredPosition_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("place");
        // Vertical centring uses 95% of the screen height: x is (12000 − 7740) / 2 = 2130, and y
        // is (9000 × 0.95 − 5490) / 2 = 1530; a window taller than that area gets a negative y.
        QTest::newRow("menu on 800x600")
            << QSize(12000, 9000) << QSize(7740, 5490) << QPoint(2130, 1530);
        // 9990 * 0.95 = 9490.5 rounds to the even 9490, halved 4745.
        QTest::newRow("half rounds to even")
            << QSize(12000, 9990) << QSize(1000, 1000) << QPoint(5500, 4245);
        QTest::newRow("window taller than the screen")
            << QSize(12000, 9000) << QSize(2000, 10000) << QPoint(5000, -725);
        // The expected place matches halving each measure on its own and dropping the fraction:
        // 6000 − 3870 = 2130 across and 4275 − 2745 = 1530 down.
        QTest::newRow("odd sizes drop the fraction")
            << QSize(12001, 9000) << QSize(7741, 5491) << QPoint(2130, 1530);
    }

    void centeredPosition()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, place);
        QCOMPARE(quenzo::centeredPosition(screen, window), place);
    }

    // A window that must lie wholly on the screen's free area: the frame margins
    // below allow for a 40-pixel title bar and 8-pixel borders.
    void fitToScreenArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("outer");
        const QSize help(560, 620);
        const QMargins frame(8, 40, 8, 8);
        // The outer size is the design plus the frame, 576 x 668; x is (1920 − 576) / 2 = 672, and
        // y uses 95% of the height: (1026 − 668) / 2 = 179.
        QTest::newRow("fits: design size, centred a little above the middle")
            << QRect(0, 0, 1920, 1080) << help << frame << QRect(672, 179, 576, 668);
        // Too tall for 600 pixels, the outer height is cut to the area's and the top goes to the
        // area's top, while x stays centred at 112.
        QTest::newRow("800x600: shorter, top at the screen's top")
            << QRect(0, 0, 800, 600) << help << frame << QRect(112, 0, 576, 600);
        QTest::newRow("1920x1080 at scale 2")
            << QRect(0, 0, 960, 540) << help << frame << QRect(192, 0, 576, 540);
        // 738 × 0.95 gives 701, (701 − 668) / 2 gives 16, and adding the area's top of 30 gives
        // 46.
        QTest::newRow("panel at the top: centred below it")
            << QRect(0, 30, 1024, 738) << help << frame << QRect(224, 46, 576, 668);
        QTest::newRow("panel at the left, narrow and short")
            << QRect(100, 0, 500, 400) << help << frame << QRect(100, 0, 500, 400);
        QTest::newRow("no frame, exactly the design size")
            << QRect(0, 0, 560, 620) << help << QMargins() << QRect(0, 0, 560, 620);
        // The client keeps at least one pixel each way, so the outer size is 8 + 1 + 8 = 17 by 40
        // + 1 + 8 = 49, larger than the area.
        QTest::newRow("area smaller than the frame: the title bar stays on")
            << QRect(0, 0, 10, 30) << help << frame << QRect(0, 0, 17, 49);
    }

    void fitToScreenArea()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, design);
        QFETCH(QMargins, frame);
        QFETCH(QRect, outer);
        QCOMPARE(quenzo::fitToScreenArea(area, design, frame), outer);
    }

    // A window placed first with the allowance above, then again once the
    // window manager has framed it: openbox's frame adds 1 pixel on each side,
    // a 20-pixel title bar and a 5-pixel handle at the bottom.
    void refitToScreenArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("inner");
        QTest::addColumn<QRect>("placed");
        // The frame's margins come from the inner rectangle's offset and what remains: 1 left, 20
        // top, 1 right, 5 bottom. The inner height is 600 − 20 − 5 = 575, and x is (800 − 562) / 2
        // + 1 = 120.
        QTest::newRow("800x600: shrunk for the allowance, grows to the area's height")
            << QRect(0, 0, 800, 600) << QRect(112, 0, 562, 577) << QRect(113, 20, 560, 552)
            << QRect(120, 20, 560, 575);
        QTest::newRow("panel at the top: kept below it")
            << QRect(0, 30, 800, 570) << QRect(112, 30, 562, 547) << QRect(113, 50, 560, 522)
            << QRect(120, 50, 560, 545);
        QTest::newRow("1024x660: shrunk for the allowance, back to the design size")
            << QRect(0, 0, 1024, 660) << QRect(224, 0, 562, 637) << QRect(225, 20, 560, 612)
            << QRect(232, 20, 560, 620);
        // This frame already lies wholly on the area at the design size, so the inner rectangle is
        // returned unchanged even though it is not centred.
        QTest::newRow("1280x1024: design size on the area, stays")
            << QRect(0, 0, 1280, 1024) << QRect(352, 152, 562, 645) << QRect(353, 172, 560, 620)
            << QRect(353, 172, 560, 620);
        // An 80-pixel top margin leaves 700 − 80 − 5 = 615 for the inner height.
        QTest::newRow("design size, an 80-pixel title bar past the area's bottom")
            << QRect(0, 0, 800, 700) << QRect(112, 0, 562, 705) << QRect(113, 80, 560, 620)
            << QRect(120, 80, 560, 615);
    }

    void refitToScreenArea()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, frame);
        QFETCH(QRect, inner);
        QFETCH(QRect, placed);
        QCOMPARE(quenzo::refitToScreenArea(area, QSize(560, 620), frame, inner), placed);
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
