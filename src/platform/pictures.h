#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quenzo {

// A picture file, read as the format its name ends with (".png", ".bmp"). The
// formats Qt reads itself are read without looking for image-format plugins,
// which costs the program's start-up the loading of every plugin installed. A
// file whose contents are of another format than its name says is still read,
// by its contents. A file that cannot be read gives a null picture.
QPixmap readPicture(const QString &path);

// The program's icon, from its picture in the data folder.
QIcon programWindowIcon();

} // namespace quenzo
