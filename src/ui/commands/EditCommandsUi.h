// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/ChannelOrder.h"
#include "edit/EditCommands.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ICommandWindow;
class IUserDialogs;
class QAction;
class TessarnDocument;
class clsRig_Master;
class frmEditCh;

// The Edit menu of the main window, its toolbar buttons and the grid's pop-up menu: shows the
// core's editing commands on the grid's selected rows and their messages, and runs each change
// through the document service as one undoable step made at those rows. Edit Memory and Insert
// work on the current row; Paste fills from the first selected row down. Undo (Ctrl+Z) and
// Redo (Ctrl+Shift+Z, Ctrl+Y) follow the Edit menu's own entries as "mnuEdit_9" and
// "mnuEdit_10". The clipboard lives as long as the window.
class EditCommandsUi : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndo = 9;
    static constexpr int kRedo = 10;
    static constexpr const char* kMsgSetFieldTitle = "Set Field";

    EditCommandsUi(ICommandWindow& window, TessarnDocument& document, IUserDialogs& dialogs);
    ~EditCommandsUi() override;

    // Enables the Edit menu's entries and toolbar buttons for the selection, and names what
    // Undo and Redo would take back or do again.
    void AdjustMnuEdit();
    // Runs one Edit menu entry as the user would (nothing when it is disabled).
    void mnuEdit_Click(int index);
    // Sorts the selection (or the run of rows around the current one) by the key.
    void Sort(ChannelOrder::SortKey key);

    EditCommands& commands() { return commands_; }

private:
    ChannelAt Current() const;
    ChannelRows Selection() const;
    bool Enabled(const EditCommands::SelectionEnables& on, int index) const;
    void EditMemory(ChannelAt at);
    void Paste(const ChannelRows& selection);
    void Insert(ChannelAt at);
    void SetField(const ChannelRows& selection);
    void Move(const ChannelRows& selection, ChannelOrder::Direction direction);
    // Runs a change of the document under the command's name, made at the selected rows (the
    // window redraws when the document reports it), or at the rows given. False when nothing
    // changed.
    bool Change(const std::string& label, const std::function<bool(clsRig_Master&)>& change,
                std::vector<std::int16_t> rows = {});
    void Undo();
    void Redo();

    ICommandWindow& window_;
    TessarnDocument& document_;
    clsRig_Master& master_;
    IUserDialogs& dialogs_;
    EditCommands commands_;
    frmEditCh* dialog_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};
