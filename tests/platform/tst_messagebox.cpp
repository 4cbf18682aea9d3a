#include "platform/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quenzo;

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    // clang-format off
    void boxShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no name") << "Please type in your name." << "No Name Found.";
        QTest::newRow("practice number")
            << " Please type in a valid number or select a number from the list."
            << "Problem with Practice Number.";
        QTest::newRow("short text, long title") << "1" << "Problem with Practice Number.";
    }
    // clang-format on

    // The box is shown for real: a modal box with its own event loop, which the
    // user ends with OK. The title bar has room for the whole title beside the
    // window's icon and buttons.
    void boxShowsItsWholeTitle()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QString shownTitle;
        QString shownText;
        int width = 0;
        bool closedByOk = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *box = qobject_cast<QMessageBox *>(modal);
            QPushButton *ok = box ? box->findChild<QPushButton *>() : nullptr;
            if (!ok) {
                if (modal)
                    modal->close();
                return;
            }
            shownTitle = box->windowTitle();
            shownText = box->text();
            width = box->width();
            ok->click();
            closedByOk = true;
        });
        showMessage(text, title);
        QVERIFY(closedByOk);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, text);
        QFont font = QApplication::font();
        font.setBold(true);
        const QFontMetrics metrics(font);
        // Four squares of the font's height: the icon and three buttons.
        QVERIFY2(width >= metrics.horizontalAdvance(title) + 4 * metrics.height(),
                 qPrintable(QString::number(width)));
    }

    // A modal box that the window manager minimises would block every window
    // while out of sight; it comes back on the next turn of its event loop.
    void minimisedBoxComesBack()
    {
        bool minimised = false;
        bool cameBack = false;
        QTimer::singleShot(0, this, [&] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            if (!box)
                return;
            box->showMinimized();
            minimised = box->isMinimized();
            // Queued after the box's own restore.
            QTimer::singleShot(0, box, [&, box] {
                cameBack = box->isVisible() && !box->isMinimized();
                box->close();
            });
        });
        showMessage(QStringLiteral("text"), QStringLiteral("title"));
        QVERIFY(minimised);
        QVERIFY(cameBack);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
