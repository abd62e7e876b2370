// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/ChannelOrder.h"
#include "edit/EditCommands.h"
#include "ui/commands/MenuEntries.h"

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

// The Edit menu of the main window (whose toolbar buttons follow its entries) and the grid's
// pop-up menu: shows the core's editing commands on the grid's selected rows and their
// messages, and runs each change through the document service as one undoable step made at
// those rows. Edit Memory and Insert work on the current row; Paste fills from the first
// selected row down. Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) are the entries
// "mnuEdit_9" and "mnuEdit_10". The clipboard lives as long as the window.
class EditCommandsUi : public QObject {
    Q_OBJECT
public:
    // The Edit menu's entries beyond the core's (EditCommands::kEditMemory … kInsert): Undo and
    // Redo after the separator 8, then Cut and the others; Sort is a submenu ("mnuEditSort_0"
    // … "_2": by frequency, name, tone).
    static constexpr int kUndo = 9;
    static constexpr int kRedo = 10;
    static constexpr int kCut = 11;
    static constexpr int kRemoveFromBank = 12;
    static constexpr int kSetField = 13;
    static constexpr int kMoveUp = 14;
    static constexpr int kMoveDown = 15;
    static constexpr int kSort = 16;
    static constexpr const char* kMsgSetFieldTitle = "Set Field";

    // The Edit menu's entries and those of its Sort submenu, by index.
    EditCommandsUi(ICommandWindow& window, TessarnDocument& document, IUserDialogs& dialogs,
                   const MenuEntries& edit, const MenuEntries& sortBy);
    ~EditCommandsUi() override;

    // Enables the Edit menu's entries for the selection, and names what Undo and Redo would
    // take back or do again.
    void AdjustMnuEdit();
    // Runs one Edit menu entry as the user would (nothing when it is disabled).
    void mnuEdit_Click(int index);
    // Sorts the selection (or the run of rows around the current one) by the key.
    void Sort(ChannelOrder::SortKey key);

    EditCommands& commands() { return commands_; }

private:
    ChannelRef Current() const;
    ChannelRows Selection() const;
    bool Enabled(const EditCommands::SelectionEnables& on, int index) const;
    void EditMemory(ChannelRef at);
    void Paste(const ChannelRows& selection);
    void Insert(ChannelRef at);
    void SetField(const ChannelRows& selection);
    void Move(const ChannelRows& selection, ChannelOrder::Direction direction);
    // Runs a change of the document under the command's name, made at the selected rows (the
    // window redraws when the document reports it), or at the rows given. False when nothing
    // changed.
    // The status line then says the outcome: report(changed) when given, else that the command
    // was done or changed nothing.
    bool Change(const std::string& label, const std::function<bool(clsRig_Master&)>& change,
                std::vector<std::int16_t> rows = {},
                const std::function<std::string(bool)>& report = {});
    // Clear and Cut: empties the selection and counts the channels emptied.
    void Empty(const std::string& label, const ChannelRows& selection);
    // The selected rows whose channel is in use.
    int InUse(const ChannelRows& selection) const;
    // The entries enabled now; Edit Memory for the current row, whatever else is selected.
    EditCommands::SelectionEnables EnablesNow(const ChannelRows& selection) const;
    void Undo();
    void Redo();

    ICommandWindow& window_;
    TessarnDocument& document_;
    clsRig_Master& master_;
    IUserDialogs& dialogs_;
    EditCommands commands_;
    MenuEntries edit_;
    frmEditCh* dialog_ = nullptr;
};
