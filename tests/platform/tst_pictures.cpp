/*
 * Checks readPicture, which loads a picture from a path. The cases show whether the file's name,
 * its suffix or its contents decide the format. They also check that reading pictures in formats
 * Qt handles itself leaves no image-format plugin mapped into the process. The plugin check reads
 * /proc/self/maps, so it works only where that file exists.
 */
#include "platform/datapaths.h"
#include "platform/pictures.h"
#include "testenv.h"

#include <QFile>
#include <QTest>

using namespace quenzo;

namespace {

// Whether an image-format plugin is loaded into this process.
bool imagePluginLoaded()
{
    // Each mapped file appears in this list with its path, so a plugin shows as a path containing
    // an imageformats folder; a list that cannot be opened counts as no plugin.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // First of all: a picture read by its content (a later case) loads every
    // plugin, and a loaded plugin stays.
    void picturesOfQtsOwnFormatsLoadNoPlugin()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("No /proc/self/maps to see the loaded libraries in");
        // A plugin loaded before this slot would make the final check meaningless, so the slot
        // skips instead of failing.
        if (imagePluginLoaded())
            QSKIP("An image-format plugin was loaded before the test");
        test::TestEnvironment env;
        QVERIFY(!readPicture(datapaths::startupPicture()).isNull());
        QVERIFY(!readPicture(datapaths::correctSignPicture()).isNull());
        QVERIFY(!programWindowIcon().isNull());
        // All three reads, the program's window icon among them, must have left no plugin behind.
        QVERIFY(!imagePluginLoaded());
    }

    // clang-format off
    void readsByNameOrContents_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copyAs");   // empty: read the file where it is
        QTest::addColumn<QSize>("size");       // an empty size: no picture

        QTest::newRow("png") << "images/startup.png" << QString() << QSize(347, 123);
        // The copies test an upper-case suffix, a BMP file given a .png name, and a PNG with no
        // suffix at all; each must still read at its true size.
        QTest::newRow("png, name in capitals") << "images/welcome.png" << "WELCOME.PNG"
                                               << QSize(333, 195);
        QTest::newRow("bmp") << "Tordel/Images/wrong sign.bmp" << QString() << QSize(20, 20);
        QTest::newRow("bmp named png") << "Tordel/Images/correct sign.bmp" << "sign.png"
                                       << QSize(20, 20);
        QTest::newRow("png without suffix") << "images/quenzo.png" << "icon" << QSize(64, 64);
        QTest::newRow("missing") << "images/none.png" << QString() << QSize();
        QTest::newRow("not a picture") << "Tordel/Help Files/QZHELP.html" << "help.png"
                                       << QSize();
    }
    // clang-format on

    void readsByNameOrContents()
    {
        QFETCH(QString, file);
        QFETCH(QString, copyAs);
        QFETCH(QSize, size);

        test::TestEnvironment env;
        QString path = datapaths::dataFolder() + u'/' + file;
        // Rows with a copy name are read from a copy in the environment's folder, so nothing in
        // the data folder is renamed.
        if (!copyAs.isEmpty()) {
            const QString copy = env.folder() + u'/' + copyAs;
            QVERIFY(QFile::copy(path, copy));
            path = copy;
        }
        const QPixmap picture = quenzo::readPicture(path);
        // A null QPixmap reports a size of 0 x 0, so an empty expected size stands for that, and
        // the null check must agree with it.
        QCOMPARE(picture.size(), size.isEmpty() ? QSize(0, 0) : size);
        QCOMPARE(picture.isNull(), size.isEmpty());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
