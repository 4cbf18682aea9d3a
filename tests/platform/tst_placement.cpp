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
        QTest::newRow("menu on 800x600")
            << QSize(12000, 9000) << QSize(7740, 5490) << QPoint(2130, 1530);
        // 9990 * 0.95 = 9490.5 rounds to the even 9490, halved 4745.
        QTest::newRow("half rounds to even")
            << QSize(12000, 9990) << QSize(1000, 1000) << QPoint(5500, 4245);
        QTest::newRow("window taller than the screen")
            << QSize(12000, 9000) << QSize(2000, 10000) << QPoint(5000, -725);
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
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
