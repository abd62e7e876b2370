// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/EditCommands.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

class IUserDialogs;
class QAction;
class TessarnDocument;
class clsRig_Master;
class frmEditCh;
class frmMain;

// The Edit menu of the main window, its toolbar buttons and the grid's pop-up menu: shows the
// core's editing commands on the grid's current row and their messages, and runs each change
// through the document service, which keeps it undoable. Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z,
// Ctrl+Y) follow the Edit menu's own entries as "mnuEdit_9" and "mnuEdit_10". The clipboard
// lives as long as the window.
class EditCommandsUi : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndo = 9;
    static constexpr int kRedo = 10;

    EditCommandsUi(frmMain& window, TessarnDocument& document, IUserDialogs& dialogs);
    ~EditCommandsUi() override;

    // Enables the Edit menu's entries and toolbar buttons for the current row, and names what
    // Undo and Redo would take back or do again.
    void AdjustMnuEdit();
    // Runs one Edit menu entry as the user would (nothing when it is disabled).
    void mnuEdit_Click(int index);

    EditCommands& commands() { return commands_; }

private:
    ChannelAt Current() const;
    void EditMemory(ChannelAt at);
    void Paste(ChannelAt at);
    void Insert(ChannelAt at);
    // Runs a change of the document under the command's name, made at the selected rows (the
    // window redraws when the document reports it).
    void Change(const std::string& label, const std::function<bool(clsRig_Master&)>& change);
    void Undo();
    void Redo();

    frmMain& window_;
    TessarnDocument& document_;
    clsRig_Master& master_;
    IUserDialogs& dialogs_;
    EditCommands commands_;
    frmEditCh* dialog_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};
