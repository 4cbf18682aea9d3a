#pragma once

// What the review window's tests share: a practice chosen in the menu, the review
// window opened with typed answers as Check Test opens it, and mark picture files
// that a test can remove or spoil.

#include "menuchoices.h"
#include "model/catalogue.h"
#include "model/practice.h"
#include "model/testselection.h"
#include "platform/controls.h"
#include "platform/datapaths.h"
#include "testenv.h"
#include "windows/menu/menuwindow.h"
#include "windows/review/resultswindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTest>

#include <optional>

namespace review_test {

using namespace quenzo;

// The sizes of the two mark picture files the tests write, which tell them apart.
inline const QSize kRightMarkSize(22, 20);
inline const QSize kWrongMarkSize(17, 19);

// The practice under review, chosen in the menu (loaded hidden).
using test::setChoicesAndTestId;

// Opens the review window as the recall window's Check Test does, handed the
// answers of boxes 1, 2, ... exactly as given: the typing's case conversion is
// left out, so that the checks meet any text.
inline ResultsWindow &checkTest(const QStringList &answers = {})
{
    return form<ResultsWindow>.show(answers);
}

// The items of a practice, as the catalogue holds them.
inline QStringList itemsOf(const QString &testId)
{
    QStringList items;
    if (const auto list = catalogue::lookup(testId)) {
        for (int k = 1; k <= static_cast<int>(list->size()); ++k)
            items.append(catalogue::itemText(*list, k));
    }
    return items;
}

// The level and category of a test identifier.
struct PracticeKind
{
    Level level;
    Category category;
};
inline std::optional<PracticeKind> kindOf(const QString &testId)
{
    if (const std::optional<PracticeRef> named = practiceNamed(testId))
        return PracticeKind{named->level, named->category};
    return std::nullopt;
}

// Writes both mark picture files into a copy of the assets.
inline void writeMarkPictures(test::TestEnvironment &env)
{
    env.useCopyOfAssets();
    const auto write = [](const QString &path, QSize size, const QColor &ink) {
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::white);
        for (int i = 0; i < qMin(size.width(), size.height()); ++i)
            image.setPixelColor(i, i, ink);
        QVERIFY(image.save(path, "BMP"));
    };
    write(datapaths::correctSignPicture(), kRightMarkSize, QColor(0, 0, 255));
    write(datapaths::wrongSignPicture(), kWrongMarkSize, QColor(255, 0, 128));
}

// The mark that a mark picture shows: 'R' the correct sign, 'W' the wrong sign,
// '.' none, '?' something else.
inline char markOf(const QLabel *picture)
{
    const QPixmap pixmap = picture->pixmap();
    if (pixmap.isNull())
        return '.';
    if (pixmap.size() == kRightMarkSize)
        return 'R';
    if (pixmap.size() == kWrongMarkSize)
        return 'W';
    return '?';
}

// The marks of positions 1 to 20, as one text.
inline QString marks(const ResultsWindow &review)
{
    QString result;
    for (int k = 1; k <= 20; ++k)
        result.append(QLatin1Char(markOf(review.markPicture(k))));
    return result;
}

// The correct flags 1 to 20, as one text of digits.
inline QString correctFlags()
{
    QString result;
    for (int k = 1; k <= 20; ++k)
        result.append(QString::number(practice().Correct(k)));
    return result;
}

} // namespace review_test
