// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ChannelSetField.h"

#include "base/GridItem.h"
#include "base/Rig_Table.h"
#include "base/ShownText.h"
#include "base/TextTrim.h"
#include "channel/FreqText.h"
#include "edit/EditCommands.h"
#include "model/clsRig_Master.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using F = EditChForm;

// The table's order is the order in which Settable returns fields and in which Apply's caller
// lists them.
struct SettableField {
    F::Field field;
    const char* caption;   // in the messages
    GridItem::Item column; // the grid's column of the field
};

// The table is built once, on first use.
const std::vector<SettableField>& Captions() {
    static const std::vector<SettableField> captions = {
        {F::kToneMode, "Tone Mode", GridItem::kTone},
        {F::kRptToneNo, "Repeater Tone", GridItem::kRptTone},
        {F::kCtcssToneNo, "CTCSS Tone", GridItem::kCtcss},
        {F::kDtcsCodeNo, "DTCS Code", GridItem::kDtcs},
        {F::kDtcsMode, "DTCS Polarity", GridItem::kPolarity},
        {F::kTuningStep, "Tuning Step", GridItem::kTs},
        {F::kSkipM, "Skip", GridItem::kSkip},
        {F::kModeNo, "Mode", GridItem::kMode},
        {F::kDupDir, "Duplex", GridItem::kDup},
        {F::kFreqDup, "Offset Freq.", GridItem::kOffsetFreq},
        {F::kBank, "Bank", GridItem::kBank},
    };
    return captions;
}

// A linear search. A field missing from the table gives nullptr, which Caption turns into "" and
// Apply refuses.
const SettableField* SettableOf(F::Field field) {
    for (const SettableField& settable : Captions()) {
        if (settable.field == field) {
            return &settable;
        }
    }
    return nullptr;
}

// "1 row", "3 rows".
std::string Rows(std::size_t count, const char* what) {
    // The "s" is added for every count other than 1, so 0 gives "0 rows".
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// At most this many rows that did not take a value are listed one by one.
constexpr std::size_t kListedRows = 20;

// The dialog's form opened on the row, as Edit Memory opens it.
std::optional<EditChForm> OpenForm(clsRig_Master& master, ChannelRef at) {
    // BeginEdit's refusal text is thrown away; callers only learn that the row cannot be edited.
    // The form starts from the session's work copy, new channel number and select flag.
    std::string refusal;
    const auto session = EditCommands::BeginEdit(master, at, refusal);
    if (!session) {
        return std::nullopt;
    }
    std::optional<EditChForm> form(std::in_place, master, at);
    form->Reset(session->workCopy, session->newChNo, session->selectChEnable);
    return form;
}

// Adds the entries missing from into, each after the entry that precedes it in entries, so
// lists that are parts of one table merge in the table's order.
void MergeInOrder(std::vector<std::string>& into, const std::vector<std::string>& entries) {
    // next is the insertion point just after the last entry seen. Merging {A, B, C, D} into {A,
    // C}: A is found, B is inserted after A, C is found, and D is added at the end, giving {A, B,
    // C, D}. insert returns an iterator to the new element, which replaces the invalidated one.
    auto next = into.begin();
    for (const std::string& entry : entries) {
        const auto found = std::find(into.begin(), into.end(), entry);
        next = found == into.end() ? into.insert(next, entry) + 1 : found + 1;
    }
}

// Rows that fail this test are counted as blank and skipped, not edited.
bool InUse(const clsRig_Master& master, ChannelRef at) {
    const clsRig_Ch& channel = master.Channel(at);
    return channel.Usable() && channel.AppearCh();
}

// Selects the bank and picks the channel's slot in it; false with why when it has none free.
bool SelectBank(const clsRig_Master& master, ChannelRef at, EditChForm& form,
                const std::string& value, std::string& why) {
    // The picked entry maps through Tbl_BankCode to a bank code. For no bank, or the bank the
    // channel already has, the slot stays as it is. Otherwise the channel keeps its current slot
    // number if that slot is free in the new bank; if not, slots 0 to 99 are scanned for the first
    // free one. For example, slot 7 stays 7 when bank B's slot 7 is free.
    if (!form.SelectText(F::kBank, value)) {
        why = "Bank " + value + " is not offered for this channel";
        return false;
    }
    const std::int16_t bank =
        Rig_Table().Tbl_BankCode[static_cast<std::size_t>(form.Selection(F::kBank))];
    const clsRig_Ch& channel = master.Channel(at);
    if (bank == clsRig_Ch::kNoBank || channel.Bank_Pure() == bank) {
        return true;
    }
    auto free = [&](int slot) {
        return master.Bank_Used(bank, static_cast<std::int16_t>(slot)) == clsRig_Ch::kFreeBankSlot;
    };
    int slot = channel.Bank_Pure() != clsRig_Ch::kNoBank && free(channel.BankCh_Pure())
                   ? channel.BankCh_Pure()
                   : 0;
    while (slot < 100 && !free(slot)) {
        ++slot;
    }
    if (slot == 100) {
        why = "bank " + value + " has no free channel";
        return false;
    }
    form.setText(F::kBankCh, std::to_string(slot));
    return true;
}

// What the dialog would show for each list field after OK: the value, or why the channel does
// not take it.
bool TakesValues(clsRig_Master& master, ChannelRef at, const clsRig_Ch& stored,
                 const std::vector<ChannelSetField::Assignment>& assignments, std::string& why) {
    // A fresh form is opened on the stored channel and each list field's shown entry is read back.
    // A value that OK adjusted therefore shows up as a difference. Text fields are skipped, and a
    // field with nothing selected reads as "none".
    EditChForm shown(master, at);
    shown.Reset(stored, 0, false);
    for (const auto& [field, value] : assignments) {
        if (F::IsTextField(field)) {
            continue;
        }
        const int position = shown.Selection(field);
        const std::string now =
            position < 0 ? std::string() : shown.Entries(field)[static_cast<std::size_t>(position)];
        if (now != value) {
            why = ChannelSetField::Caption(field) + " " + value + " is not taken at " +
                  TextTrim::Both(stored.FreqOp_String()) + " MHz (it would be " +
                  (now.empty() ? "none" : now) + ")";
            return false;
        }
    }
    return true;
}

// Sets the values in the row's form and presses OK; the channel as OK leaves it, or nothing
// with why.
std::optional<std::pair<clsRig_Ch, std::int16_t>>
EditedChannel(clsRig_Master& master, ChannelRef at,
              const std::vector<ChannelSetField::Assignment>& assignments, std::string& why) {
    // Assignments are applied in the given order: text fields are typed, the bank goes through
    // SelectBank, and every other field must match an offered entry. The first failure stops the
    // edit with why. OK must report Stored, and its message is kept without line ends.
    std::optional<EditChForm> form = OpenForm(master, at);
    if (!form) {
        why = "it cannot be edited";
        return std::nullopt;
    }
    for (const auto& [field, value] : assignments) {
        if (F::IsTextField(field)) {
            form->setText(field, value);
        } else if (field == F::kBank) {
            if (!SelectBank(master, at, *form, value, why)) {
                return std::nullopt;
            }
        } else if (!form->SelectText(field, value)) {
            why =
                ChannelSetField::Caption(field) + " " + value + " is not offered for this channel";
            return std::nullopt;
        }
    }
    if (form->Ok() != EditChForm::OkResult::Stored) {
        why = TextTrim::WithoutLineEnds(form->Message());
        return std::nullopt;
    }
    if (!TakesValues(master, at, form->Channel(), assignments, why)) {
        return std::nullopt;
    }
    return std::make_pair(form->Channel(), form->WriteChNo());
}

} // namespace

const std::vector<ChannelSetField::Field>& ChannelSetField::Settable() {
    // Built once from the caption table, in the same order.
    static const std::vector<Field> fields = [] {
        std::vector<Field> list;
        for (const SettableField& entry : Captions()) {
            list.push_back(entry.field);
        }
        return list;
    }();
    return fields;
}

std::string ChannelSetField::Caption(Field field) {
    const SettableField* settable = SettableOf(field);
    return settable != nullptr ? settable->caption : std::string();
}

std::string ChannelSetField::ListCaption(Field field) {
    const SettableField* settable = SettableOf(field);
    if (settable == nullptr) {
        return {};
    }
    // The grid header is shown alone when it matches the form's label, and otherwise followed by
    // the label in parentheses.
    const std::string header = TextTrim::Both(clsRig_Master::ChItemName(settable->column));
    const std::string label = EditChForm::Label(field);
    return header == label ? header : header + " (" + label + ")";
}

ChannelSetField::Reach ChannelSetField::ReachOf(const clsRig_Master& master,
                                                const ChannelRows& selection) {
    Reach reach;
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        // The conditional picks which counter to increment, so every row is counted exactly once.
        ++(InUse(master, selection.At(i)) ? reach.inUse : reach.blank);
    }
    return reach;
}

std::string ChannelSetField::ReachText(const Reach& reach) {
    // The second line appears only when some rows are blank.
    std::string text = "Set for " + Rows(reach.inUse, "channel") + " in use";
    if (reach.blank > 0) {
        text += "\r\n" + BlankRowsText(reach.blank);
    }
    return text;
}

std::string ChannelSetField::BlankRowsText(std::size_t blank) {
    return Rows(blank, "blank row") + " skipped";
}

std::string ChannelSetField::ValueRefusal(clsRig_Master& master, const ChannelRows& selection,
                                          Field field, const std::string& value) {
    // An offset is free text, so it is checked by reading it as typed rather than against a list
    // of choices.
    if (field == F::kFreqDup) {
        return FreqText::ReadTyped(value, FreqText::Kind::Offset).refusal;
    }
    // Empty choices mean the field is free text or no row in use offers it. No refusal is made
    // here; each row's OK decides instead.
    const std::vector<std::string> choices = Choices(master, selection, field);
    if (!choices.empty() && std::find(choices.begin(), choices.end(), value) == choices.end()) {
        return Caption(field) + " offers no " + ShownText::Quoted(value) + " for these channels.";
    }
    return {};
}

std::string ChannelSetField::NotTakenText(const Result& result) {
    const std::vector<RowNote>& notes = result.notTaken;
    if (notes.empty()) {
        return {};
    }
    // At most kListedRows notes are listed. With 25 notes, 20 lines follow, then "… and 5 more."
    std::string text = "The value was not taken by " + Rows(notes.size(), "row") + ":";
    for (std::size_t i = 0; i < notes.size() && i < kListedRows; ++i) {
        text += "\r\n" + notes[i].text;
    }
    if (notes.size() > kListedRows) {
        text += "\r\n… and " + std::to_string(notes.size() - kListedRows) + " more.";
    }
    return text;
}

// A field must be in the settable table and also exist for the list's type.
bool ChannelSetField::Exists(std::int16_t list, Field field) {
    const std::vector<Field>& settable = Settable();
    return std::find(settable.begin(), settable.end(), field) != settable.end() &&
           EditChForm::ExistsInList(field, ChannelRef{list, 0}.ListType());
}

std::vector<std::string> ChannelSetField::Choices(clsRig_Master& master,
                                                  const ChannelRows& selection, Field field) {
    // The choices are the union of what each row in use offers, merged in the forms' entry order.
    // Blank rows and rows that cannot be edited add nothing.
    std::vector<std::string> choices;
    if (F::IsTextField(field)) {
        return choices;
    }
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        const ChannelRef at = selection.At(i);
        if (!InUse(master, at)) {
            continue;
        }
        if (const std::optional<EditChForm> form = OpenForm(master, at);
            form && form->Exists(field)) {
            MergeInOrder(choices, form->Entries(field));
        }
    }
    return choices;
}

ChannelSetField::Result ChannelSetField::Apply(clsRig_Master& master, const ChannelRows& selection,
                                               const std::vector<Assignment>& assignments) {
    Result result;
    // Every assignment is checked before any row is touched, so a refusal leaves the image
    // unchanged.
    if (selection.empty() || assignments.empty()) {
        result.refusal = "No channel or no field is chosen.";
        return result;
    }
    for (const auto& [field, value] : assignments) {
        if (Caption(field).empty()) {
            result.refusal = "This field is not set for several channels at once.";
            return result;
        }
        if (!Exists(selection.list, field)) {
            result.refusal = "This list has no field " + Caption(field) + ".";
            return result;
        }
        result.refusal = ValueRefusal(master, selection, field, value);
        if (!result.refusal.empty()) {
            return result;
        }
    }
    // The whole image is copied so that changed can be judged by comparison at the end.
    const clsZazEeprom before = master.Radio().eepImage;
    for (std::size_t i = 0; i < selection.rows.size(); ++i) {
        const ChannelRef at = selection.At(i);
        if (!InUse(master, at)) {
            ++result.blankRows;
            continue;
        }
        std::string why;
        // Each row is edited on its own. A row that fails keeps its channel and gets a note while
        // the others still take the values, so the outcome can be partial.
        const auto edited = EditedChannel(master, at, assignments, why);
        if (!edited) {
            result.notTaken.push_back({at.row, at.Caption() + ": " + why + "; left as it was"});
            continue;
        }
        // FinishEdit's result is ignored; whether anything changed comes from the image comparison
        // below.
        static_cast<void>(EditCommands::FinishEdit(master, at, edited->first, edited->second));
    }
    // When every row accepts values it already had, the image is unchanged and changed is false.
    result.changed = !master.Radio().eepImage.IsSameAs(before);
    return result;
}
