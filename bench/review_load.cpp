// How long the review window takes to open for an Advanced practice with all
// twenty positions marked: the answers shown, the Novice and the Advanced
// check, each loading its mark picture files, and the correct answers listed.

#include "model/catalogue.h"
#include "model/practice.h"
#include "platform/controls.h"
#include "platform/datapaths.h"
#include "platform/form.h"
#include "platform/settingsstore.h"
#include "windows/menu/menuwindow.h"
#include "windows/review/resultswindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace quenzo;

class BenchReviewLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        settings::useFileForTesting(m_dir.filePath(QStringLiteral("settings.ini")));
        datapaths::setDataFolderForTesting(m_dir.filePath(QStringLiteral("data")));
        Forms::setProgramEndHandler([] {});
        const auto writeMark = [](const QString &path, QSize size) {
            QDir().mkpath(QFileInfo(path).path());
            QImage image(size, QImage::Format_RGB888);
            image.fill(Qt::white);
            return image.save(path, "BMP");
        };
        QVERIFY(writeMark(datapaths::correctSignPicture(), {22, 20}));
        QVERIFY(writeMark(datapaths::wrongSignPicture(), {17, 19}));

        // A window on screen, as in the program: unloading the review leaves it shown.
        MenuWindow &menu = form<MenuWindow>.show();
        menu.advancedOption->setValue(true);
        menu.usStatesOption->setValue(true);
        practice().TestID = QStringLiteral("AdvState2");
        const auto items = catalogue::lookup(practice().TestID);
        QVERIFY(items);
        for (int k = 1; k <= 20; ++k)
            m_answers.append(catalogue::itemText(*items, k));
    }

    void loadAdvancedReview()
    {
        // Once, to see that the load marks every position right.
        const ResultsWindow &review = form<ResultsWindow>.load(m_answers);
        for (int k = 1; k <= 20; ++k) {
            QCOMPARE(review.markPicture(k)->pixmap().size(), QSize(22, 20));
            QCOMPARE(practice().Correct(k), 1);
        }
        unloadReview();

        QBENCHMARK {
            form<ResultsWindow>.load(m_answers);
            unloadReview();
        }
    }

    void cleanupTestCase()
    {
        Forms::resetForTesting();
        settings::useFileForTesting({});
        datapaths::setDataFolderForTesting({});
    }

private:
    static void unloadReview()
    {
        form<ResultsWindow>.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_dir;
    QStringList m_answers;
};

QTEST_MAIN(BenchReviewLoad)
#include "review_load.moc"
