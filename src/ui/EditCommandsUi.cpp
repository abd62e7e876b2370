// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditCommandsUi.h"

#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"
#include "ui/IUserDialogs.h"
#include "ui/MainMenus.h"
#include "ui/MainToolbar.h"
#include "ui/frmEditCh.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QMenu>

namespace {

// Object name of the Edit menu, through which its numbered entries are found and the new ones
// named.
const QString kEdit = QStringLiteral("mnuEdit");

struct ToolbarEntry {
    const char* key;
    int entry;
};
// Toolbar buttons that share an Edit entry's enable rule.
constexpr ToolbarEntry kToolbar[] = {{"Bar_Edit_Ch", EditCommands::kEditMemory},
                                     {"Bar_Edit_Copy", EditCommands::kCopy},
                                     {"Bar_Edit_Paste", EditCommands::kPaste},
                                     {"Bar_Edit_Clear", EditCommands::kClear}};
// The six entries wired to mnuEdit_Click and enabled by IsEnabled; Undo and Redo are handled apart
// from them.
constexpr int kEntries[] = {EditCommands::kEditMemory, EditCommands::kCopy,
                            EditCommands::kPaste,      EditCommands::kClear,
                            EditCommands::kDelete,     EditCommands::kInsert};

} // namespace

EditCommandsUi::EditCommandsUi(frmMain& window, TessarnDocument& document, IUserDialogs& dialogs)
    : QObject(&window), window_(window), document_(document), master_(document.Master()),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("EditCommandsUi"));
    for (int index : kEntries) {
        connect(MainMenus::entry(window_, kEdit, index), &QAction::triggered, this,
                [this, index] { mnuEdit_Click(index); });
    }
    auto* menu = window_.findChild<QMenu*>(kEdit);
    // The separator takes the entry name just below kUndo, so the separator, Undo and Redo
    // continue the menu's entry naming in order.
    menu->addSeparator()->setObjectName(MainMenus::entryName(kEdit, kUndo - 1));
    undo_ = menu->addAction(QStringLiteral("&Undo"));
    undo_->setObjectName(MainMenus::entryName(kEdit, kUndo));
    undo_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    redo_ = menu->addAction(QStringLiteral("&Redo"));
    redo_->setObjectName(MainMenus::entryName(kEdit, kRedo));
    redo_->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    connect(undo_, &QAction::triggered, this, &EditCommandsUi::Undo);
    connect(redo_, &QAction::triggered, this, &EditCommandsUi::Redo);
}

EditCommandsUi::~EditCommandsUi() = default;

ChannelAt EditCommandsUi::Current() const {
    return {window_.CurTreeIndex(), window_.CurChNo()};
}

// Enables each Edit entry and each listed toolbar button by asking commands_ about the current
// channel, then sets Undo and Redo from the document's history; with an empty label "&Undo %1"
// trims down to "&Undo".
void EditCommandsUi::AdjustMnuEdit() {
    const ChannelAt at = Current();
    for (int index : kEntries) {
        MainMenus::entry(window_, kEdit, index)
            ->setEnabled(commands_.IsEnabled(master_, at, index));
    }
    for (const ToolbarEntry& button : kToolbar) {
        MainToolbar::button(window_, QString::fromLatin1(button.key))
            ->setEnabled(commands_.IsEnabled(master_, at, button.entry));
    }
    undo_->setEnabled(document_.CanUndo());
    undo_->setText(
        QStringLiteral("&Undo %1").arg(QString::fromStdString(document_.UndoLabel())).trimmed());
    redo_->setEnabled(document_.CanRedo());
    redo_->setText(
        QStringLiteral("&Redo %1").arg(QString::fromStdString(document_.RedoLabel())).trimmed());
}

void EditCommandsUi::Undo() {
    // Read before Undo runs, so the announcement uses the label the entry showed when it was
    // chosen.
    const std::string label = document_.UndoLabel();
    // Nothing is undone while the window is busy.
    if (!window_.Busy() && document_.Undo()) {
        AdjustMnuEdit();
        window_.announce("Undid " + label);
    }
}

void EditCommandsUi::Redo() {
    const std::string label = document_.RedoLabel();
    if (!window_.Busy() && document_.Redo()) {
        AdjustMnuEdit();
        window_.announce("Redid " + label);
    }
}

void EditCommandsUi::mnuEdit_Click(int index) {
    // Runs the main tick first, so the enable check below sees the current state.
    window_.timMainTick();
    const ChannelAt at = Current();
    // An entry that is disabled for the current channel does nothing.
    if (!commands_.IsEnabled(master_, at, index)) {
        return;
    }
    // The busy flag is put back as it was instead of cleared, so a caller that was already busy
    // stays busy; while it is set, Undo and Redo are ignored.
    const bool wasBusy = window_.Busy();
    window_.setBusy(true);
    switch (index) {
    case EditCommands::kEditMemory:
        EditMemory(at);
        break;
    case EditCommands::kCopy:
        commands_.Copy(master_, at);
        break;
    case EditCommands::kPaste:
        Paste(at);
        break;
    case EditCommands::kClear:
        Change("Clear", [at](clsRig_Master& m) { return EditCommands::Clear(m, at); });
        break;
    case EditCommands::kDelete:
        Change("Delete", [at](clsRig_Master& m) { return EditCommands::Delete(m, at); });
        break;
    case EditCommands::kInsert:
        Insert(at);
        break;
    default:
        break;
    }
    window_.setBusy(wasBusy);
    // Every entry can change the document or the selection, so the enable states are worked out
    // again.
    AdjustMnuEdit();
}

void EditCommandsUi::EditMemory(ChannelAt at) {
    std::string refusal;
    // A refused edit shows the refusal text as a warning and opens no dialog.
    const auto session = EditCommands::BeginEdit(master_, at, refusal);
    if (!session) {
        dialogs_.showMessage(IUserDialogs::MsgKind::Warning, refusal);
        return;
    }
    // Created once as a child of the window and reused for every later edit.
    if (dialog_ == nullptr) {
        dialog_ = new frmEditCh(dialogs_, &window_);
    }
    EditChForm form(master_, at);
    form.Reset(session->workCopy, session->newChNo, session->selectChEnable);
    dialog_->setForm(form);
    dialog_->adjustSize();
    dialog_->move(window_.geometry().center() - dialog_->rect().center());
    dialog_->exec();
    const bool cancelled = dialog_->PushCancel();
    // The form is local, so the dialog lets go of it before this method returns.
    dialog_->releaseForm();
    if (!cancelled) {
        const clsRig_Ch edited = form.Channel();
        const std::int16_t writeChNo = form.WriteChNo();
        // The chosen write channel number goes to the window before the change is made.
        window_.setWriteChNo(writeChNo);
        Change("Edit Memory", [at, edited, writeChNo](clsRig_Master& m) {
            return EditCommands::FinishEdit(m, at, edited, writeChNo);
        });
    } else {
        // A cancelled edit records no change; the list is only redrawn.
        window_.DispChList();
    }
}

void EditCommandsUi::Paste(ChannelAt at) {
    // Asks only when the paste would overwrite; declining leaves the document as it was.
    if (EditCommands::PasteAsks(master_, at) && !dialogs_.question(EditCommands::kMsgOverwrite)) {
        return;
    }
    Change("Paste", [this, at](clsRig_Master& m) { return commands_.Paste(m, at); });
}

void EditCommandsUi::Insert(ChannelAt at) {
    // A refused insert warns and changes nothing.
    if (EditCommands::InsertRefused(master_, at)) {
        dialogs_.warning(EditCommands::kMsgLastNotBlank);
        return;
    }
    Change("Insert", [at](clsRig_Master& m) { return EditCommands::Insert(m, at); });
}

void EditCommandsUi::Change(const std::string& label,
                            const std::function<bool(clsRig_Master&)>& change) {
    // Whether the change took effect is not used here; the list is redrawn in either case.
    static_cast<void>(document_.Change(label, change));
    window_.DispChList();
}
