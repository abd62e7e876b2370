// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/GridCellEdit.h"

#include "base/GridItem.h"
#include "edit/EditCommands.h"
#include "model/clsRig_Master.h"

namespace {

constexpr const char* kMsgNotOffered = " is not one of the choices.";
constexpr const char* kMsgNotEditable = "This cell cannot be edited.";

} // namespace

// Both mode columns map to the same mode list and both skip columns to the same skip list. Any
// other item, such as the channel number, yields no field, and the constructor then leaves the
// edit closed.
std::optional<EditChForm::Field> GridCellEdit::FieldOf(std::int16_t item) {
    using F = EditChForm;
    switch (item) {
    case GridItem::kFrequency:
        return F::kFreqOp;
    case GridItem::kDup:
        return F::kDupDir;
    case GridItem::kOffsetFreq:
        return F::kFreqDup;
    case GridItem::kName:
        return F::kName;
    case GridItem::kTs:
        return F::kTuningStep;
    case GridItem::kTone:
        return F::kToneMode;
    case GridItem::kRptTone:
        return F::kRptToneNo;
    case GridItem::kCtcss:
        return F::kCtcssToneNo;
    case GridItem::kDtcs:
        return F::kDtcsCodeNo;
    case GridItem::kPolarity:
        return F::kDtcsMode;
    case GridItem::kBank:
        return F::kBank;
    case GridItem::kBankCh:
        return F::kBankCh;
    case GridItem::kSelectCh:
        return F::kSelectCh;
    case GridItem::kMode:
    case GridItem::kTvMode:
        return F::kModeNo;
    case GridItem::kSkip:
    case GridItem::kTvSkip:
        return F::kSkipM;
    default:
        return std::nullopt;
    }
}

// form_ is built on the row before any check, so Exists and Enabled can still be asked when the
// edit stays closed. open_ is set only when the item has a field, the Edit Memory command is
// enabled for the row, and BeginEdit returns a session.
GridCellEdit::GridCellEdit(clsRig_Master& master, ChannelRef at, std::int16_t item)
    : at_(at), field_(FieldOf(item)), form_(master, at) {
    EditCommands commands;
    if (!field_ || !commands.IsEnabled(master, at, EditCommands::kEditMemory)) {
        return;
    }
    // BeginEdit's reason goes into refusal but is not kept; without a session open_ stays false,
    // and every later call answers as for a cell that cannot be edited.
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, at, refusal);
    if (session) {
        form_.Reset(session->workCopy, session->newChNo, session->selectChEnable);
        open_ = true;
        // start_ is taken after open_ is set, because Text() returns empty while the edit is
        // closed.
        start_ = Text();
    }
}

bool GridCellEdit::Editable() const {
    // open_ is tested first because field_ is dereferenced next, and open_ is only set when field_
    // holds a value.
    return open_ && form_.Exists(*field_) && form_.Enabled(*field_);
}

bool GridCellEdit::IsText() const {
    return field_ && EditChForm::IsTextField(*field_);
}

std::string GridCellEdit::Text() const {
    if (!Editable()) {
        return {};
    }
    if (IsText()) {
        return form_.Text(*field_);
    }
    const int selected = form_.Selection(*field_);
    const std::vector<std::string>& entries = form_.Entries(*field_);
    // A negative selection means nothing in the list is selected, so the editor starts empty.
    return selected >= 0 ? entries[static_cast<std::size_t>(selected)] : std::string();
}

std::vector<std::string> GridCellEdit::Choices() const {
    return Editable() && !IsText() ? form_.Entries(*field_) : std::vector<std::string>{};
}

GridCellEdit::Outcome GridCellEdit::Set(const std::string& text) {
    message_.clear();
    if (!Editable()) {
        message_ = kMsgNotEditable;
        return Outcome::Refused;
    }
    // The comparison is with start_, not with the field's current content. After a refused Set the
    // form may still hold the refused value, yet typing the starting text again gives Unchanged
    // and runs no OK.
    if (text == start_) {
        return Outcome::Unchanged;
    }
    if (IsText()) {
        form_.setText(*field_, text);
    } else if (!form_.SelectText(*field_, text)) {
        message_ = "\"" + text + "\"" + kMsgNotOffered;
        return Outcome::Refused;
    }
    switch (form_.Ok()) {
    case EditChForm::OkResult::Stored:
        return Outcome::Stored;
    case EditChForm::OkResult::Emptied:
        return Outcome::Emptied;
    case EditChForm::OkResult::Refused:
        break;
    }
    // Only the form's own refusal reaches here, and its message is passed on as it stands.
    message_ = form_.Message();
    return Outcome::Refused;
}

bool GridCellEdit::Store(clsRig_Master& master) const {
    // This passes the channel and write number as the last successful OK left them, so it has a
    // meaning only after Set returned Stored or Emptied.
    return EditCommands::FinishEdit(master, at_, form_.Channel(), form_.WriteChNo());
}
