// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/HelpCommands.h"

#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmHelp.h"

#include <QFileInfo>
#include <QWidget>

HelpCommands::HelpCommands(QWidget& window, IUserDialogs& dialogs)
    : QObject(&window), window_(window), dialogs_(dialogs),
      openHelp_([this](const std::string& path) { return ShowHelpWindow(path); }) {
    setObjectName(QStringLiteral("HelpCommands"));
}

void HelpCommands::Contents() {
    // With no help file set, Contents does nothing and says nothing.
    if (helpFile_.empty()) {
        return;
    }
    // Existence is tested first, so a missing guide and one that fails to open get different
    // messages.
    if (!QFileInfo::exists(QString::fromStdString(helpFile_))) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             "Cannot find the help file.\r\n\r\n" + helpFile_);
    } else if (!openHelp_(helpFile_)) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning,
                             "Cannot open the help file.\r\n\r\n" + helpFile_);
    }
}

void HelpCommands::About() {
    auto* about = new frmAbout(&window_);
    // The box deletes itself when closed. open() returns at once, so About does not wait for it.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

bool HelpCommands::ShowHelpWindow(const std::string& path) {
    // The help window is made on first use with the main window as parent, then reused by later
    // calls.
    if (help_ == nullptr) {
        help_ = new frmHelp(&window_);
    }
    if (!help_->OpenFile(path)) {
        return false;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
    return true;
}
