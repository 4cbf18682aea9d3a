/*
 * Reads a picture by the format its file suffix names and, when that gives nothing, by its
 * contents; the program's icon is read this way from the data folder.
 */
#include "platform/pictures.h"

#include "platform/datapaths.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace quenzo {

QPixmap readPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader named(&file, QFileInfo(path).suffix().toLower().toLatin1());
    // Left to detect the format, the reader asks every plugin first.
    named.setAutoDetectImageFormat(false);
    QImage image = named.read();
    // The first reader may have moved the file's position, so it goes back to the start first; a
    // failed seek leaves the null image.
    if (image.isNull() && file.seek(0)) {
        QImageReader byContents(&file);
        image = byContents.read();
    }
    return QPixmap::fromImage(std::move(image));
}

QIcon programWindowIcon()
{
    return QIcon(readPicture(datapaths::programIcon()));
}

} // namespace quenzo
