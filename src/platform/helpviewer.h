#pragma once

#include <QString>

namespace quenzo {

// Opens the program's help file. A window keeps the properties it sets and then
// asks for the file to be shown; any failure (a missing or unreadable file, an
// unknown command) ends the request with a run-time error and shows nothing.
class CommonDialog
{
public:
    // The help command that shows the help file at its start.
    static constexpr int kHelpForceFile = 9;

    bool CancelError = false;
    QString HelpFile;
    int HelpCommand = 0;

    void showHelp() const;

    // Asks for the program's own help file at its start: cancel error on, the
    // help file, the force-file command, then showHelp.
    void showHelpFile();
};

// Closes the help viewer if it is open. For tests, so that one test's viewer is
// gone before the next begins; the program never calls it, since the viewer
// closes itself when the program ends.
void closeHelpViewer();
// Whether the help viewer is shown, and the file it shows. For tests.
bool isHelpViewerVisible();
QString helpViewerFile();

} // namespace quenzo
