#pragma once

#include "platform/form.h"
#include "platform/helpviewer.h"

#include <QString>

#include <array>

class QLabel;

namespace quenzo {

class CheckBox;
class Label;
class Shape;

// The welcome window: a picture, the links Menu, Help and Exit, which turn green
// under the pointer, and the "Do not show this screen again" box, whose state is
// stored at once as the choice that the next start reads.
// Its object name is frmmemwel.
class WelcomeWindow : public Form
{
    Q_OBJECT

public:
    WelcomeWindow();

    // Turns the given link green and the other two blue. The link is recognised
    // by its caption; a caption of no link changes nothing.
    void highlightLink(QLabel &link);

    CommonDialog helpDialog;                // CommonDialog1
    QLabel *welcomePicture = nullptr;       // Image1
    Shape *linksShape = nullptr;            // Shape1, the outline around the links
    Label *menuLinkLabel = nullptr;         // Label1
    Label *helpLinkLabel = nullptr;         // Label3
    Label *exitLinkLabel = nullptr;         // Label4
    CheckBox *dontShowAgainCheck = nullptr; // chkstart

protected:
    void loadEvent() override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The links and the box.
    void menuClick();
    void helpClick();
    void exitClick();
    void dontShowAgainClick();

    // The three links, in the order Menu, Help, Exit.
    std::array<Label *, 3> links() const;

    bool m_picturesRead = false;
};

// The "Do not show this screen again" box of the welcome window that is loaded
// at that moment, loading the window hidden when it is not.
CheckBox &welcomeCheck();

} // namespace quenzo
