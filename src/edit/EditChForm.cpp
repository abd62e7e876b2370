// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EditChForm.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "base/MemoryMap.h"
#include "base/Rig_Table.h"
#include "base/ShownText.h"
#include "base/TextTrim.h"
#include "channel/ChannelColumns.h"
#include "model/clsRig_Master.h"

#include <algorithm>

namespace {

// Step numbers run from 0 to kNumSteps - 1. The last, kStepAuto, is offered only when the matrix
// version number is 0, whatever the channel is.
constexpr std::int16_t kStepAuto = 13;
constexpr std::int16_t kNumSteps = 14;
constexpr std::int16_t kMaxBankCh = Banks::kLastSlot;
constexpr std::int16_t kMaxMemoryCh = MemoryMap::kMemoryCount - 1;
constexpr std::int16_t kNoItem = -1;

// Idents 0 to 9 get a per-band step list in FillSteps. For any other ident, every step from 0 to
// 12 is offered.
bool IsVfo(std::int16_t ident) {
    return ident >= 0 && ident <= 9;
}

// Whether a VFO of that band offers the step (the 8.33k, 9k and 5k/6.25k steps are per band).
bool VfoOffersStep(std::int16_t band, std::int16_t step) {
    // The ident is passed as the band. Steps 0 and 1 are dropped for band 9 only, step 2 is kept
    // for band 4 only, and step 3 for band 0 only. Steps from 4 up are offered to every band.
    switch (step) {
    case 0:
    case 1:
        return band != 9;
    case 2:
        return band == 4;
    case 3:
        return band == 0;
    default:
        return true;
    }
}

} // namespace

// channel_ starts as the record of a default ChannelRef so that the member is initialised; Reset
// replaces it with the channel passed in. The fixed lists are filled once here. The tuning step,
// mode and skip lists depend on the channel and are rebuilt by each Reset.
EditChForm::EditChForm(clsRig_Master& master, ChannelRef at)
    : master_(master), at_(at), channel_(master.Channel(ChannelRef{})) {
    selections_.fill(kNoSelection);
    const RigTables& t = Rig_Table();
    entries_[kDupDir] = t.Tbl_DupDir;
    entries_[kToneMode] = t.Tbl_ToneMode;
    // Both tone fields show the same tone table, so a position means the same tone in either
    // field.
    entries_[kRptToneNo] = t.Tbl_Tone;
    entries_[kCtcssToneNo] = t.Tbl_Tone;
    entries_[kDtcsCodeNo] = t.Tbl_DtcsCode;
    entries_[kDtcsMode] = t.Tbl_DtcsMode;
    entries_[kBank] = t.Tbl_Bank;
}

std::int16_t EditChForm::ItemOf(Field field) {
    // Maps each field to its grid item number, in Field order, so the array must stay aligned with
    // the enum. Mode and skip have no single item; ExistsInList and Enabled test their two
    // alternatives instead.
    static constexpr std::array<std::int16_t, kFieldCount> kItems = {
        2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, kNoItem, kNoItem};
    return kItems[field];
}

std::string EditChForm::Label(Field field) {
    // Indexed by Field, so the labels must stay in enum order.
    constexpr const char* kLabels[kFieldCount] = {
        "Operating Frequency",
        "Duplex",
        "Offset Freq.",
        "Name",
        "Tuning Step",
        "Tone/Tone Squelch/DTCS",
        "TONE",
        "TSQL",
        "DTCS Code",
        "DTCS Polarity",
        "Bank",
        "CH",
        "Memory CH",
        "Mode",
        "Skip",
    };
    return kLabels[field];
}

bool EditChForm::IsTextField(Field field) {
    // These five fields are kept in texts_. Every other field is a list, kept in selections_ and
    // entries_.
    return field == kFreqOp || field == kFreqDup || field == kName || field == kBankCh ||
           field == kSelectCh;
}

void EditChForm::setSelection(Field field, int position) {
    // Example: with three entries, positions 0 to 2 are kept, while 3 or -1 become kNoSelection.
    const int count = static_cast<int>(entries_[field].size());
    selections_[field] = position >= 0 && position < count ? position : kNoSelection;
}

bool EditChForm::SelectText(Field field, const std::string& text) {
    const std::vector<std::string>& list = entries_[field];
    // Takes the first entry equal to the text, compared exactly, so a text with extra spaces or a
    // different case matches nothing.
    const auto found = std::find(list.begin(), list.end(), text);
    if (found == list.end()) {
        return false;
    }
    selections_[field] = static_cast<int>(found - list.begin());
    return true;
}

// ---- Filling

void EditChForm::Reset(const clsRig_Ch& channel, std::int16_t newChNo, bool selectChEnable) {
    channel_ = channel;
    newChNo_ = newChNo;
    selectChEnable_ = selectChEnable;
    pushCancel_ = false;
    message_.clear();
    refusedEntry_.reset();
    const clsRig_Ch& c = channel_;

    // A channel that is not in use shows an empty frequency box. Pressing OK without typing a
    // frequency then empties the channel again when it is clearable.
    texts_[kFreqOp] = c.AppearCh() ? TextTrim::Left(c.FreqOp_String()) : std::string();
    texts_[kFreqDup] = TextTrim::Left(c.FreqDup_String());
    texts_[kName] = TextTrim::Right(c.Name());
    // These selections take the record's raw indices. Only the two tone fields are passed through
    // setSelection at the end, which turns an index beyond the tone list into no selection.
    selections_[kDupDir] = c.DupDir_Pure();
    selections_[kToneMode] = c.ToneMode_Pure();
    selections_[kDtcsMode] = c.DtcsMode_Pure();
    selections_[kDtcsCodeNo] = c.DtcsCodeNo_Pure();
    selections_[kRptToneNo] = c.RptToneNo_Pure();
    selections_[kCtcssToneNo] = c.CtcssToneNo_Pure();
    FillSteps();

    const std::vector<std::int16_t>& codes = Rig_Table().Tbl_BankCode;
    // The bank list is in the order of Tbl_BankCode, so the record's bank code is looked up to
    // find its list position. An unknown code leaves no bank selected.
    const auto bank = std::find(codes.begin(), codes.end(), c.Bank_Pure());
    selections_[kBank] =
        bank == codes.end() ? kNoSelection : static_cast<int>(bank - codes.begin());
    texts_[kBankCh] = c.BankCh_String();

    // Select CH shows newChNo, except in a bank list for a channel in use, where it shows the
    // memory channel that holds this slot.
    std::int16_t selectCh = newChNo_;
    if (at_.ListType() == ChListType::kBank && c.AppearCh()) {
        selectCh = master_.Bank_Used(at_.Top(), at_.row);
    }
    texts_[kSelectCh] = std::to_string(selectCh);

    FillModes();
    FillSkips();

    // Fields that the list on show does not have are blanked: a text field is emptied and a list
    // field loses its selection. The frequency is skipped because it exists in every list.
    for (int f = 0; f < kFieldCount; ++f) {
        const Field field = static_cast<Field>(f);
        if (field == kFreqOp || Exists(field)) {
            continue;
        }
        if (IsTextField(field)) {
            texts_[field].clear();
        } else {
            selections_[field] = kNoSelection;
        }
    }
    setSelection(kRptToneNo, selections_[kRptToneNo]);
    setSelection(kCtcssToneNo, selections_[kCtcssToneNo]);
}

void EditChForm::FillSteps() {
    // Auto is offered only on matrix version 0, whatever the ident.
    const bool autoOffered = master_.MatrixObj().MtxVerNo() == 0;
    const std::int16_t ident = channel_.ChIdent();
    entries_[kTuningStep].clear();
    stepOfPosition_.clear();
    selections_[kTuningStep] = kNoSelection;
    // stepOfPosition_ records the step number for each list position, because dropped steps make
    // positions and step numbers differ. For a VFO of band 9, steps 0 to 3 are dropped, so
    // position 0 is step 4. The channel's own step is selected only if it is offered; otherwise no
    // step is selected.
    for (std::int16_t step = 0; step < kNumSteps; ++step) {
        const bool offered =
            step == kStepAuto ? autoOffered : !IsVfo(ident) || VfoOffersStep(ident, step);
        if (!offered) {
            continue;
        }
        if (step == channel_.TsNo_Pure()) {
            selections_[kTuningStep] = static_cast<int>(stepOfPosition_.size());
        }
        entries_[kTuningStep].push_back(Rig_Table().Tbl_Ts[static_cast<std::size_t>(step)]);
        stepOfPosition_.push_back(step);
    }
}

bool EditChForm::IsShortModeList() const {
    const std::int16_t ident = channel_.ChIdent();
    // Idents 0, 1 and 7 get the short mode list.
    return ident == 0 || ident == 1 || ident == 7;
}

void EditChForm::FillModes() {
    const RigTables& t = Rig_Table();
    std::vector<std::string>& list = entries_[kModeNo];
    list.clear();
    selections_[kModeNo] = kNoSelection;
    // The mode box follows whichever of two grid items the list has. The first builds a mode list,
    // while the second takes the TV mode table as it is. With neither item, the box stays empty.
    if (ChannelColumns::ItemExistsInList(17, at_.ListType())) {
        const bool shortList = IsShortModeList();
        const std::vector<std::string>& source = shortList ? t.Tbl_ModeNoWfm : t.Tbl_Mode;
        // The short list takes the first two entries of its table and the long list the first
        // three. Matrix version 0 adds Tbl_Mode[3] to either.
        list.assign(source.begin(), source.begin() + (shortList ? 2 : 3));
        if (master_.MatrixObj().MtxVerNo() == 0) {
            list.push_back(t.Tbl_Mode[3]);
        }
        // Short-list positions skip one raw mode, so raw modes above 1 move down by one: raw 2
        // shows at position 1 and raw 3 at position 2. Store maps them back.
        int position = channel_.ModeNo_Pure();
        if (shortList && position > 1) {
            --position;
        }
        setSelection(kModeNo, position);
    } else if (ChannelColumns::ItemExistsInList(18, at_.ListType())) {
        list = t.Tbl_TvMode;
        setSelection(kModeNo, channel_.TvModeNo_Pure());
    }
}

void EditChForm::FillSkips() {
    const RigTables& t = Rig_Table();
    entries_[kSkipM].clear();
    selections_[kSkipM] = kNoSelection;
    // One box serves the skip column of either kind. Store writes the chosen position to both skip
    // values of the record.
    if (ChannelColumns::ItemExistsInList(19, at_.ListType())) {
        entries_[kSkipM] = t.Tbl_SkipMMenu;
        setSelection(kSkipM, channel_.SkipM_Pure());
    } else if (ChannelColumns::ItemExistsInList(20, at_.ListType())) {
        entries_[kSkipM] = t.Tbl_SkipTMenu;
        setSelection(kSkipM, channel_.SkipT_Pure());
    }
}

// ---- What is enabled

bool EditChForm::ExistsInList(Field field, std::int16_t list) {
    // kModeNo and kSkipM have no item of their own, so each exists when either of its two items
    // exists in the list.
    switch (field) {
    case kFreqOp:
        return true;
    case kModeNo:
        return ChannelColumns::ItemExistsInList(17, list) ||
               ChannelColumns::ItemExistsInList(18, list);
    case kSkipM:
        return ChannelColumns::ItemExistsInList(19, list) ||
               ChannelColumns::ItemExistsInList(20, list);
    default:
        return ChannelColumns::ItemExistsInList(ItemOf(field), list);
    }
}

bool EditChForm::FrequencyEmptied() const {
    // True only when the box holds nothing but spaces and the channel may be cleared. OK then
    // empties the channel instead of reading the other fields.
    return TextTrim::Both(texts_[kFreqOp]).empty() && channel_.ClearEnable();
}

bool EditChForm::ItemExistsNow(std::int16_t item) const {
    // Items 0 to 2 are always editable, and 3 or anything outside 4 to 21 never is. All the others
    // go grey once the frequency is emptied.
    if (item >= 0 && item <= 2) {
        return true;
    }
    if (item < 4 || item > 21) {
        return false;
    }
    if (FrequencyEmptied()) {
        return false;
    }
    // Item 15 is the bank channel box (kBankCh); it is greyed while bank list position 0 is
    // selected.
    if (item == 15 && selections_[kBank] == 0) {
        return false;
    }
    return ChannelColumns::ItemExistsInList(item, at_.ListType());
}

bool EditChForm::Enabled(Field field) const {
    switch (field) {
    case kFreqOp:
        return true;
    case kModeNo:
        return ItemExistsNow(17) || ItemExistsNow(18);
    case kSkipM:
        return ItemExistsNow(19) || ItemExistsNow(20);
    default:
        return ItemExistsNow(ItemOf(field));
    }
}

bool EditChForm::SelectChShown() const {
    return ChannelColumns::ItemExistsInList(16, at_.ListType());
}

// Example: "1234" gives 234, "0042" gives 42, "12a" gives 12, and "" or "a1" gives 0. Only three
// digits are kept, so the value is at most 999 and fits the int16.
std::int16_t EditChForm::ReadNumber(const std::string& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    const std::size_t first = digits > 3 ? digits - 3 : 0;
    int value = 0;
    for (std::size_t i = first; i < digits; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return static_cast<std::int16_t>(value);
}

std::string EditChForm::ReadingNote(Field field) const {
    if ((field != kBankCh && field != kSelectCh) || !Enabled(field)) {
        return {};
    }
    const std::string& text = texts_[field];
    const std::int16_t limit = field == kBankCh ? kMaxBankCh : kMaxMemoryCh;
    // significant is the index of the first nonzero digit, or the text's size when it is all
    // zeros, so leading zeros do not count towards the three digits.
    const std::size_t significant = std::min(text.find_first_not_of('0'), text.size());
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    // Plain digits with at most three significant digits and within the limit get no note, so
    // "0042" is quiet. Anything else states what OK will read, capped at the limit as OK caps it:
    // "1234" is read as 234 unless the limit is lower, and "12a" as 12.
    if (digits && text.size() - significant <= 3 && ReadNumber(text) <= limit) {
        return {};
    }
    return ShownText::Quoted(text) + " is read as " +
           std::to_string(std::min(ReadNumber(text), limit)) + ".";
}

// ---- OK and Cancel

// A memory channel is taken for a bank slot when another bank slot holds it, or (so that
// filling a slot never overwrites a channel) when it is in use and not the slot's own channel.
bool EditChForm::ChannelTaken(std::int16_t memoryChNo) const {
    if (channel_.Ch_Double_Check(memoryChNo, at_)) {
        return true;
    }
    const std::int16_t own = master_.Bank_Used(at_.Top(), at_.row);
    return memoryChNo != own && master_.Channel(ChannelRef::Memory(memoryChNo)).AppearCh();
}

EditChForm::OkResult EditChForm::Ok() {
    pushCancel_ = false;
    message_.clear();
    refusedEntry_.reset();
    // An emptied frequency returns at once. The work copy is only marked as not in use, and no
    // other field is read or checked.
    if (FrequencyEmptied()) {
        channel_.setAppearCh(false);
        return OkResult::Emptied;
    }
    const FreqText::Reading frequency =
        channel_.Conv_Freq_StrToLong(texts_[kFreqOp], clsRig_Ch::kFreqKindOp);
    // The frequency, then the offset, are checked before any duplicate check. The offset is
    // checked only when the list has its box.
    if (!frequency.frequency) {
        return RefuseEntry(kFreqOp, frequency.refusal);
    }
    if (Exists(kFreqDup)) {
        const FreqText::Reading offset =
            FreqText::ReadTyped(texts_[kFreqDup], FreqText::Kind::Offset);
        if (!offset.frequency) {
            return RefuseEntry(kFreqDup, offset.refusal);
        }
    }
    const RigTables& t = Rig_Table();
    const int bankPosition = selections_[kBank];
    // Typed channel numbers are capped the same way Store caps them, so the check tests the slot
    // and the channel that would be written.
    const std::int16_t bankCh = std::min(ReadNumber(texts_[kBankCh]), kMaxBankCh);
    bool bankTaken = false;
    if (bankPosition >= 0) {
        bankTaken = channel_.Bank_Double_Check(t.Tbl_BankCode[bankPosition], bankCh, at_);
    }
    const std::int16_t memoryCh = std::min(ReadNumber(texts_[kSelectCh]), kMaxMemoryCh);
    // In a bank list, a slot whose channel is in use moves when Select CH names a memory channel
    // other than the one holding the slot.
    const bool slotMoves = at_.ListType() == ChListType::kBank && channel_.AppearCh() &&
                           memoryCh != master_.Bank_Used(at_.Top(), at_.row);
    // The memory channel is checked only in bank lists, and only when Select CH is enabled or the
    // slot moves. Elsewhere the row itself is written.
    const bool channelTaken = (selectChEnable_ || slotMoves) &&
                              at_.ListType() == ChListType::kBank && ChannelTaken(memoryCh);
    // A taken bank slot is reported before a taken channel, so one message names only the first
    // clash.
    if (bankTaken) {
        message_ = "Bank:" + t.Tbl_Bank[bankPosition] + " - CH:" + std::to_string(bankCh) +
                   "  is used.\r\n\r\n";
        return OkResult::Refused;
    }
    if (channelTaken) {
        message_ = "CH:" + std::to_string(memoryCh) + "  is used.\r\n\r\n";
        return OkResult::Refused;
    }
    // WriteChNo is set only when OK stores. A refusal or an emptying leaves the value from the
    // previous OK.
    writeChNo_ = memoryCh;
    Store(*frequency.frequency);
    return OkResult::Stored;
}

EditChForm::OkResult EditChForm::RefuseEntry(Field field, const std::string& reason) {
    refusedEntry_ = field;
    message_ = reason;
    return OkResult::Refused;
}

// The order matters: each assignment repairs the record, so the channel is in use first and
// the offset comes after the operating frequency (it snaps in its band).
// A list without an offset box stores an offset of 0.
void EditChForm::Store(std::int32_t freqOp) {
    const RigTables& t = Rig_Table();
    clsRig_Ch& c = channel_;
    c.setAppearCh(true);
    c.setFreqOp_Pure(freqOp);
    texts_[kFreqOp].clear();
    // A list field with no selection leaves the record's value as it was, here and in the store
    // helper below.
    if (selections_[kDupDir] >= 0) {
        c.setDupDir_Pure(static_cast<std::int16_t>(selections_[kDupDir]));
    }
    c.setFreqDup_Pure(
        c.Conv_Freq_StrToLong(texts_[kFreqDup], clsRig_Ch::kFreqKindDup).frequency.value_or(0));
    c.setName(texts_[kName]);
    if (selections_[kTuningStep] >= 0) {
        // The list position is turned back into a step number through stepOfPosition_, since
        // unoffered steps leave gaps in the list.
        c.setTsNo_Pure(stepOfPosition_[static_cast<std::size_t>(selections_[kTuningStep])]);
    }
    auto store = [this](Field field, void (clsRig_Ch::*setter)(std::int16_t)) {
        if (selections_[field] >= 0) {
            (channel_.*setter)(static_cast<std::int16_t>(selections_[field]));
        }
    };
    store(kToneMode, &clsRig_Ch::setToneMode_Pure);
    store(kDtcsMode, &clsRig_Ch::setDtcsMode_Pure);
    store(kDtcsCodeNo, &clsRig_Ch::setDtcsCodeNo_Pure);
    store(kRptToneNo, &clsRig_Ch::setRptToneNo_Pure);
    store(kCtcssToneNo, &clsRig_Ch::setCtcssToneNo_Pure);
    // The bank channel is written only together with a bank. Its number is capped the same way Ok
    // capped it for the duplicate check.
    if (selections_[kBank] >= 0) {
        c.setBank_Pure(t.Tbl_BankCode[static_cast<std::size_t>(selections_[kBank])]);
        c.setBankCh_Pure(std::min(ReadNumber(texts_[kBankCh]), kMaxBankCh));
    }
    int mode = selections_[kModeNo];
    if (mode >= 0) {
        // In the short list, positions 0, 1 and 2 store raw modes 0, 2 and 3. In the long list,
        // position 1 is stored as 0 when the frequency is not inside EdgeTvCh's edge. The result
        // goes to both mode values, so either column shows it.
        if (at_.ListType() == ChListType::kTv) {
            // The TV list holds WFM and AM only; its positions are the TV mode itself.
        } else if (IsShortModeList()) {
            mode = mode >= 1 ? mode + 1 : mode;
        } else if (mode == 1 && !master_.MatrixObj().EdgeTvCh().InsideEdge(c.FreqOp_Pure())) {
            mode = 0;
        }
        c.setModeNo_Pure(static_cast<std::int16_t>(mode));
        c.setTvModeNo_Pure(static_cast<std::int16_t>(mode));
    }
    // The same position is written to both skip values, matching the single box that FillSkips
    // filled from either table.
    if (selections_[kSkipM] >= 0) {
        c.setSkipM_Pure(static_cast<std::int16_t>(selections_[kSkipM]));
        c.setSkipT_Pure(static_cast<std::int16_t>(selections_[kSkipM]));
    }
}

void EditChForm::Cancel() {
    // Only records the cancel and empties the frequency box. channel_ keeps whatever the last OK
    // stored into it.
    pushCancel_ = true;
    texts_[kFreqOp].clear();
}
