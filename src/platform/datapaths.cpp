/*
 * Builds the paths of the program's data files and its machine key store, each worked out anew on
 * every call. A path comes from a set override, or else from the executable's folder joined with a
 * relative path fixed at build time and cleaned of "." and "..". The data folder and key store
 * overrides are kept apart, so setting one leaves the other alone.
 */
#include "platform/datapaths.h"

#include <QCoreApplication>
#include <QDir>

namespace quenzo::datapaths {

namespace {

QString &dataOverride()
{
    static QString folder;
    return folder;
}

QString &keyStoreOverride()
{
    static QString path;
    return path;
}

QString besideExecutable(const char *relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                           + QString::fromLatin1(relative));
}

// Goes through dataFolder on each call, so a data folder override changes every picture and help
// path from the next call on.
QString inDataFolder(const QString &relative)
{
    return dataFolder() + u'/' + relative;
}

} // namespace

QString dataFolder()
{
    return dataOverride().isEmpty() ? besideExecutable(QUENZO_BIN_TO_DATA) : dataOverride();
}

void setDataFolderForTesting(const QString &folder)
{
    dataOverride() = folder;
}

QString correctSignPicture()
{
    return inDataFolder(QStringLiteral("Tordel/Images/correct sign.bmp"));
}

QString wrongSignPicture()
{
    return inDataFolder(QStringLiteral("Tordel/Images/wrong sign.bmp"));
}

QString helpFile()
{
    return inDataFolder(QStringLiteral("Tordel/Help Files/QZHELP.html"));
}

QString startupPicture()
{
    return inDataFolder(QStringLiteral("images/startup.png"));
}

QString welcomePicture()
{
    return inDataFolder(QStringLiteral("images/welcome.png"));
}

QString programIcon()
{
    return inDataFolder(QStringLiteral("images/quenzo.png"));
}

QString machineKeyStore()
{
    // Unlike the data paths, this never goes through dataFolder.
    return keyStoreOverride().isEmpty() ? besideExecutable(QUENZO_BIN_TO_CONFIG "/registry.reg")
                                        : keyStoreOverride();
}

void setMachineKeyStoreForTesting(const QString &path)
{
    keyStoreOverride() = path;
}

} // namespace quenzo::datapaths
