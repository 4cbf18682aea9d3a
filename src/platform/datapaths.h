#pragma once

#include <QString>

namespace quenzo::datapaths {

// The folder of the program's installed data: "share/quenzo" beside the folder
// of the program's executable, in the build tree as when installed.
QString dataFolder();

// Points the data folder elsewhere; an empty path goes back to the installed
// one. For tests.
void setDataFolderForTesting(const QString &folder);

// The two mark pictures and the help file, at the folder and file names the
// program has always used, under the data folder.
QString correctSignPicture();
QString wrongSignPicture();
QString helpFile();

// The program's own pictures.
QString startupPicture();
QString welcomePicture();
QString programIcon();

// The machine-wide key store: "etc/quenzo/registry.reg" beside the folder of the
// executable.
QString machineKeyStore();
void setMachineKeyStoreForTesting(const QString &path);

} // namespace quenzo::datapaths
