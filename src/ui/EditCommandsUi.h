#pragma once
#include "edit/EditCommands.h"

#include <QObject>

#include <functional>
#include <memory>

class IUserDialogs;
class clsRig_Master;
class frmEditCh;
class frmMain;

// The Edit menu of the main window, its toolbar buttons and the grid's pop-up menu: shows the
// core's editing commands on the grid's current row and their messages, then marks the
// document edited and redraws the grid. The clipboard lives as long as the window.
class EditCommandsUi : public QObject {
    Q_OBJECT
public:
    EditCommandsUi(frmMain& window, clsRig_Master& master, IUserDialogs& dialogs);
    ~EditCommandsUi() override;

    // Enables the Edit menu's entries and toolbar buttons for the current row.
    void AdjustMnuEdit();
    // Runs one Edit menu entry as the user would (nothing when it is disabled).
    void mnuEdit_Click(int index);

    EditCommands& commands() { return commands_; }

private:
    ChannelAt Current() const;
    void EditMemory(ChannelAt at);
    void Paste(ChannelAt at);
    void Insert(ChannelAt at);
    // Runs a change of the document; marks it edited and redraws the grid when it changed.
    void Change(const std::function<bool(clsRig_Master&)>& change);

    frmMain& window_;
    clsRig_Master& master_;
    IUserDialogs& dialogs_;
    EditCommands commands_;
    frmEditCh* dialog_ = nullptr;
};
