// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/EditCommandsUi.h"

#include "document/TessarnDocument.h"
#include "edit/ChannelSetField.h"
#include "edit/PasteQuestion.h"
#include "model/clsRig_Master.h"
#include "ui/commands/EditStatus.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/IUserDialogs.h"
#include "ui/dialogs/frmEditCh.h"
#include "ui/dialogs/frmSetField.h"

#include <QAction>
#include <QMainWindow>

#include <algorithm>

namespace {

// These are every entry whose enabling follows the selection. kSort is listed only for its
// enabling; its actions come from the sortBy menu.
constexpr int kEntries[] = {EditCommands::kEditMemory, EditCommands::kCopy,
                            EditCommands::kPaste,      EditCommands::kClear,
                            EditCommands::kDelete,     EditCommands::kInsert,
                            EditCommandsUi::kCut,      EditCommandsUi::kRemoveFromBank,
                            EditCommandsUi::kSetField, EditCommandsUi::kMoveUp,
                            EditCommandsUi::kMoveDown, EditCommandsUi::kSort};
// The order matches sortBy's first three actions: Frequency, Name, Tone.
constexpr ChannelOrder::SortKey kSortKeys[] = {
    ChannelOrder::SortKey::Frequency, ChannelOrder::SortKey::Name, ChannelOrder::SortKey::Tone};

// What Paste left out, or nothing.
std::string PasteReport(const EditCommands::PasteOutcome& outcome) {
    // The two parts are joined by CR LF, and each uses singular wording for 1. With notFitting 3
    // and skipped 1 this gives "3 copied rows … left out." then "1 row could not … as it was."
    std::string report;
    if (outcome.notFitting > 0) {
        report += outcome.notFitting == 1
                      ? std::string("1 copied row did not fit below the end of the list and "
                                    "was left out.")
                      : std::to_string(outcome.notFitting) +
                            " copied rows did not fit below the end of the list and were left out.";
    }
    if (outcome.skipped > 0) {
        report += (report.empty() ? "" : "\r\n") +
                  (outcome.skipped == 1
                       ? std::string("1 row could not take the copied channel and was left as "
                                     "it was.")
                       : std::to_string(outcome.skipped) +
                             " rows could not take the copied channel and were left as they were.");
    }
    return report;
}

} // namespace

// The main window is the parent, so Qt deletes this object with it.
EditCommandsUi::EditCommandsUi(ICommandWindow& window, TessarnDocument& document,
                               IUserDialogs& dialogs, const MenuEntries& edit,
                               const MenuEntries& sortBy)
    : QObject(&window.window()), window_(window), document_(document), master_(document.Master()),
      dialogs_(dialogs), edit_(edit) {
    setObjectName(QStringLiteral("EditCommandsUi"));
    for (int index : kEntries) {
        // kSort is skipped here because sorting needs a key, which the sortBy actions supply.
        if (index != kSort) {
            connect(edit_.at(index), &QAction::triggered, this,
                    [this, index] { mnuEdit_Click(index); });
        }
    }
    for (int i = 0; i < 3; ++i) {
        connect(sortBy.at(i), &QAction::triggered, this, [this, i] { Sort(kSortKeys[i]); });
    }
    // Undo and Redo are not in kEntries; their state comes from the document in AdjustMnuEdit.
    connect(edit_.at(kUndo), &QAction::triggered, this, &EditCommandsUi::Undo);
    connect(edit_.at(kRedo), &QAction::triggered, this, &EditCommandsUi::Redo);
}

EditCommandsUi::~EditCommandsUi() = default;

ChannelRef EditCommandsUi::Current() const {
    return window_.CurrentChannel();
}

ChannelRows EditCommandsUi::Selection() const {
    return window_.SelectedChannels();
}

bool EditCommandsUi::Enabled(const EditCommands::SelectionEnables& on, int index) const {
    switch (index) {
    case EditCommands::kEditMemory:
        return on.edit.editMemory;
    case EditCommands::kCopy:
        return on.edit.copy;
    case EditCommands::kPaste:
        return on.edit.paste;
    case EditCommands::kClear:
        return on.edit.clear;
    case EditCommands::kDelete:
        return on.edit.del;
    case EditCommands::kInsert:
        return on.edit.insert;
    case kCut:
        // Cut both copies and clears, so it needs both to be allowed.
        return on.edit.copy && on.edit.clear;
    case kRemoveFromBank:
        return on.removeFromBank;
    case kSetField:
        return on.setField;
    case kMoveUp:
        return on.moveUp;
    case kMoveDown:
        return on.moveDown;
    case kSort:
        return on.sort;
    // Any index not listed is disabled.
    default:
        return false;
    }
}

EditCommands::SelectionEnables EditCommandsUi::EnablesNow(const ChannelRows& selection) const {
    EditCommands::SelectionEnables on = commands_.EnablesFor(master_, selection);
    // Edit Memory follows the current cell, not the selection, so EnablesFor's value is replaced.
    on.edit.editMemory = commands_.EnablesAt(master_, Current()).editMemory;
    return on;
}

void EditCommandsUi::AdjustMnuEdit() {
    const EditCommands::SelectionEnables on = EnablesNow(Selection());
    for (int index : kEntries) {
        edit_.at(index)->setEnabled(Enabled(on, index));
    }
    QAction* undo = edit_.at(kUndo);
    undo->setEnabled(document_.CanUndo());
    undo->setText(
        QStringLiteral("&Undo %1").arg(QString::fromStdString(document_.UndoLabel())).trimmed());
    QAction* redo = edit_.at(kRedo);
    redo->setEnabled(document_.CanRedo());
    redo->setText(
        QStringLiteral("&Redo %1").arg(QString::fromStdString(document_.RedoLabel())).trimmed());
}

void EditCommandsUi::Undo() {
    // The label is read before undoing, because afterwards UndoLabel names the change before it.
    // While the window is busy, Undo does nothing.
    const std::string label = document_.UndoLabel();
    if (!window_.Busy() && document_.Undo()) {
        AdjustMnuEdit();
        window_.showStatus("Undid " + label);
    }
}

void EditCommandsUi::Redo() {
    const std::string label = document_.RedoLabel();
    if (!window_.Busy() && document_.Redo()) {
        AdjustMnuEdit();
        window_.showStatus("Redid " + label);
    }
}

void EditCommandsUi::mnuEdit_Click(int index) {
    const ChannelRows selection = Selection();
    // Enabling is checked again against the selection at the moment of the click; a disabled entry
    // does nothing.
    if (!Enabled(EnablesNow(selection), index)) {
        return;
    }
    // The earlier busy state is restored, not cleared, so a click during a longer busy period does
    // not end it early.
    const bool wasBusy = window_.Busy();
    window_.setBusy(true);
    switch (index) {
    case EditCommands::kEditMemory:
        EditMemory(Current());
        break;
    case EditCommands::kCopy:
        commands_.CopyRows(master_, selection);
        break;
    case kCut:
        // The rows are copied before they are emptied, so the clipboard holds their contents.
        commands_.CopyRows(master_, selection);
        Empty("Cut", selection);
        break;
    case EditCommands::kPaste:
        Paste(selection);
        break;
    case EditCommands::kClear:
        Empty("Clear", selection);
        break;
    case EditCommands::kDelete:
        Change("Delete",
               [selection](clsRig_Master& m) { return EditCommands::DeleteRows(m, selection); });
        break;
    case EditCommands::kInsert:
        Insert(Current());
        break;
    case kRemoveFromBank:
        Change("Remove from Bank", [selection](clsRig_Master& m) {
            return EditCommands::RemoveFromBank(m, selection);
        });
        break;
    case kSetField:
        SetField(selection);
        break;
    case kMoveUp:
        Move(selection, ChannelOrder::Direction::Up);
        break;
    case kMoveDown:
        Move(selection, ChannelOrder::Direction::Down);
        break;
    default:
        break;
    }
    window_.setBusy(wasBusy);
    AdjustMnuEdit();
}

void EditCommandsUi::EditMemory(ChannelRef at) {
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master_, at, refusal);
    // A refused edit shows BeginEdit's reason and changes nothing.
    if (!session) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, refusal);
        return;
    }
    // The dialog is created on first use, parented to the main window, and reused afterwards.
    if (dialog_ == nullptr) {
        dialog_ = new frmEditCh(dialogs_, &window_.window());
    }
    EditChForm form(master_, at);
    form.Reset(session->workCopy, session->newChNo, session->selectChEnable);
    // The form is a local of this method. releaseForm after exec keeps the dialog from holding it
    // once this method returns.
    dialog_->setForm(form);
    dialog_->adjustSize();
    // This move centres the dialog on the main window. With the window centre at (800, 500) and
    // the dialog's rect centre at (200, 150), the dialog goes to (600, 350).
    dialog_->move(window_.window().geometry().center() - dialog_->rect().center());
    dialog_->exec();
    const bool cancelled = dialog_->PushCancel();
    dialog_->releaseForm();
    if (!cancelled) {
        const clsRig_Ch edited = form.Channel();
        const std::int16_t writeChNo = form.WriteChNo();
        // The write channel number goes to the window before the change is made.
        window_.setWriteChNo(writeChNo);
        Change("Edit Memory", [at, edited, writeChNo](clsRig_Master& m) {
            return EditCommands::FinishEdit(m, at, edited, writeChNo);
        });
    }
}

// One question for all target rows, naming those in use; afterwards the pasted rows are
// selected, and rows that did not fit or could not take a copied channel are reported.
void EditCommandsUi::Paste(const ChannelRows& selection) {
    const ChannelRef first = selection.First();
    // The targets run from the first selected row. The question appears only when some of them are
    // in use, and declining it leaves everything as it is.
    const ChannelRows targets = commands_.PasteTargets(first);
    const std::string question = PasteQuestion::Text(master_, targets);
    if (!question.empty() && !dialogs_.askProceed(question, "Overwrite", "Cancel")) {
        return;
    }
    EditCommands::PasteOutcome outcome;
    // outcome is filled inside the change. The status text and the message below both read it, so
    // it is captured by reference. The change is placed on the target rows, not on the selection.
    const bool changed = Change(
        "Paste",
        [this, first, &outcome](clsRig_Master& m) {
            outcome = commands_.PasteRows(m, first);
            return outcome.changed;
        },
        targets.rows,
        [&outcome](bool) { return EditStatus::Pasted(outcome.pasted, PasteReport(outcome)); });
    if (changed) {
        // The pasted rows are selected only when something changed. The report is shown even when
        // nothing changed.
        window_.SelectRows(targets.rows);
    }
    const std::string report = PasteReport(outcome);
    if (!report.empty()) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, report);
    }
}

void EditCommandsUi::Insert(ChannelRef at) {
    // A refused insert gives the fixed warning and changes nothing.
    if (EditCommands::InsertRefused(master_, at)) {
        dialogs_.warning(EditCommands::kMsgLastNotBlank);
        return;
    }
    Change("Insert", [at](clsRig_Master& m) { return EditCommands::Insert(m, at); });
}

void EditCommandsUi::SetField(const ChannelRows& selection) {
    frmSetField dialog(dialogs_, master_, selection, &window_.window());
    // Anything other than OK leaves the channels unchanged.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    ChannelSetField::Result result;
    const ChannelSetField::Field field = dialog.Field();
    const std::string value = dialog.Value();
    // The in-use count is taken before the change, so the status can compare before and after.
    const int inUse = InUse(selection);
    Change(
        "Set Field",
        [&](clsRig_Master& m) {
            result = ChannelSetField::Apply(m, selection, field, value);
            return result.changed;
        },
        {},
        [&](bool) {
            // Rows that did not take the value are unchanged, so those in use among them are
            // subtracted. With 5 rows in use and 2 in-use rows not taken, the status reports 3 set
            // and 2 left.
            std::vector<std::int16_t> left;
            for (const ChannelSetField::RowNote& note : result.notTaken) {
                left.push_back(note.row);
            }
            const int leftInUse = InUse(ChannelRows::Of(selection.list, left));
            return EditStatus::FieldSet(ChannelSetField::Caption(field), inUse - leftInUse,
                                        leftInUse, result.refusal);
        });
    // A refusal is shown as a warning in place of the list of rows not taken.
    if (!result.refusal.empty()) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, result.refusal);
    } else if (!result.notTaken.empty()) {
        dialogs_.showInformation(kMsgSetFieldTitle, ChannelSetField::NotTakenText(result));
    }
}

void EditCommandsUi::Move(const ChannelRows& selection, ChannelOrder::Direction direction) {
    std::optional<ChannelRows> moved;
    Change(direction == ChannelOrder::Direction::Up ? "Move Up" : "Move Down",
           [&](clsRig_Master& m) {
               // moved is set only when the rows moved; the selection then follows them.
               moved = ChannelOrder::MoveRows(m, selection, direction);
               return moved.has_value();
           });
    if (moved) {
        window_.SelectRows(moved->rows);
    }
}

void EditCommandsUi::Sort(ChannelOrder::SortKey key) {
    const ChannelRows selection = Selection();
    // A busy window or a refused sort returns without a message.
    if (window_.Busy() || ChannelOrder::SortRefused(master_, selection)) {
        return;
    }
    window_.setBusy(true);
    // The rows are worked out before the change, and the same rows are selected afterwards.
    const ChannelRows sorted = ChannelOrder::SortedRowsOf(master_, selection);
    if (Change("Sort", [&](clsRig_Master& m) { return ChannelOrder::SortRows(m, sorted, key); })) {
        window_.SelectRows(sorted.rows);
    }
    // This can clear the busy state outright, because the method returned above if the window was
    // already busy.
    window_.setBusy(false);
    AdjustMnuEdit();
}

void EditCommandsUi::Empty(const std::string& label, const ChannelRows& selection) {
    const int before = InUse(selection);
    Change(
        label, [selection](clsRig_Master& m) { return EditCommands::ClearRows(m, selection); },
        {}, [&](bool) { return EditStatus::Emptied(label, before - InUse(selection)); });
}

int EditCommandsUi::InUse(const ChannelRows& selection) const {
    int count = 0;
    for (const std::int16_t row : selection.rows) {
        const clsRig_Ch& channel = master_.Channel(ChannelRef{selection.list, row});
        // A row counts only when its channel is both usable and appears.
        count += channel.Usable() && channel.AppearCh() ? 1 : 0;
    }
    return count;
}

bool EditCommandsUi::Change(const std::string& label,
                            const std::function<bool(clsRig_Master&)>& change,
                            std::vector<std::int16_t> rows,
                            const std::function<std::string(bool)>& report) {
    // The change is placed on the given rows, or on the selected rows when none are given. The
    // status shows the report's text, or a generic one. The document's result is returned.
    const ChannelRows selection = window_.SelectedChannels();
    const ChangePlace place{selection.list, rows.empty() ? selection.rows : std::move(rows)};
    const bool changed = document_.Change(label, place, change);
    window_.showStatus(report ? report(changed) : EditStatus::Generic(label, changed));
    return changed;
}
