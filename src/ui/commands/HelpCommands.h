// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>
#include <string>

class IUserDialogs;
class QWidget;
class frmHelp;

// The Help menu: Contents opens the user guide in the program's own help window (made when
// first opened, then reused), and says so when the guide is missing or does not open; About
// shows the About box over the window.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    HelpCommands(QWidget& window, IUserDialogs& dialogs);

    void Contents();
    void About();

    // Where Contents looks for the user guide; nothing when empty.
    void setHelpFile(const std::string& path) { helpFile_ = path; }
    const std::string& HelpFile() const { return helpFile_; }
    // How the guide is opened (the help window by default); false when it failed.
    void setHelpOpener(std::function<bool(const std::string&)> opener) {
        openHelp_ = std::move(opener);
    }
    // The help window, once Contents has opened it; nullptr before.
    frmHelp* HelpWindow() const { return help_; }

private:
    bool ShowHelpWindow(const std::string& path);

    QWidget& window_;
    IUserDialogs& dialogs_;
    std::string helpFile_;
    std::function<bool(const std::string&)> openHelp_;
    frmHelp* help_ = nullptr;
};
