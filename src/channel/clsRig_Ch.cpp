// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/clsRig_Ch.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "base/Common.h"
#include "base/Rig_Table.h"
#include "channel/ChannelColumns.h"
#include "channel/ChannelName.h"
#include "channel/FreqRaster.h"
#include "channel/FreqText.h"
#include "channel/clsRig_Matrix.h"

namespace {

// Ceilings the repair clamps to, in 10 Hz units.
constexpr std::int32_t kMaxFreq = clsRig_Ch::kHighestFreq;
constexpr std::int32_t kMaxTvFreq = 99997500; // highest 25 kHz point below kMaxFreq
constexpr std::int32_t kMaxDupFreq = clsRig_Ch::kHighestDupFreq;
constexpr std::int32_t kTvRaster = 2500; // 25 kHz

// Identities 0–9 are VFO records, each tied to the band of the same number.
constexpr std::int16_t kLastVfoBand = 9;
constexpr std::int16_t kMediumWaveBand = 0;
constexpr std::int16_t kAirBand = 4;
constexpr std::int16_t kTopBand = 9;

// Tuning steps (Tbl_Ts) and modes (Tbl_Mode) the repair knows by index.
constexpr std::int16_t kStep5k = 0;
constexpr std::int16_t kStep6_25k = 1;
constexpr std::int16_t kStep8_33k = 2;
constexpr std::int16_t kStep9k = 3;
constexpr std::int16_t kStep10k = 4;
constexpr std::int16_t kModeFm = 0;
constexpr std::int16_t kModeWfm = 1;

// Upper bounds the _Pure readers clamp raw fields to; an empty record reads 0 or kEmptyTone
// instead.
constexpr std::int16_t kMaxStepBase = 4;
constexpr std::int16_t kMaxDupDir = 2;
constexpr std::int16_t kMaxToneMode = 3;
constexpr std::int16_t kMaxDtcsMode = 3;
constexpr std::int16_t kMaxDtcsCode = 103;
constexpr std::int16_t kMaxTone = 49;
constexpr std::int16_t kEmptyTone = 8; // 88.5 Hz
constexpr std::int16_t kMaxBankCh = Banks::kLastSlot;
constexpr std::int16_t kMaxTvMode = 1;
constexpr std::int16_t kMaxSkipM = 2;
constexpr std::int16_t kMaxSkipT = 1;

// A pass that changed something is followed by another, since the band read at the start of a
// pass is stale once the frequency snapped across a band start. Two passes settle every record;
// the bound only guards against a fault looping.
constexpr int kMaxHealPasses = 4;

// Copies are allowed only between records of one group.
enum CopyGroup { kGroupVfo, kGroupMemory, kGroupCall, kGroupTv };

// kIdentFirstEdgePair and kIdentEdge join memory; every other identity, VFO bands included, falls
// to the VFO group.
CopyGroup CopyGroupOf(std::int16_t ident) {
    switch (ident) {
    case clsRig_Ch::kIdentMemory:
    case clsRig_Ch::kIdentFirstEdgePair:
    case clsRig_Ch::kIdentEdge:
        return kGroupMemory;
    case clsRig_Ch::kIdentCall:
        return kGroupCall;
    case clsRig_Ch::kIdentTv:
        return kGroupTv;
    default:
        return kGroupVfo;
    }
}

bool IsVfoBand(std::int16_t ident) {
    return 0 <= ident && ident <= kLastVfoBand;
}

// Nearest multiple of 25 kHz, halves upward; above the top the highest point below it.
std::int32_t RoundToTvRaster(std::int32_t frequency) {
    // Adding half the raster before flooring rounds halves up for either sign: 14501250 becomes
    // 14502500, 14501200 becomes 14500000.
    const std::int64_t rounded =
        FreqRaster::FloorDiv(std::int64_t{frequency} + kTvRaster / 2, kTvRaster) * kTvRaster;
    // A rounded value above the ceiling drops to the highest raster point below it rather than
    // being clamped off the raster.
    return rounded > kMaxFreq ? kMaxTvFreq : static_cast<std::int32_t>(rounded);
}

// Reports whether the field changed, which HealPass uses to decide on another pass.
template <typename T> bool Store(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

// An index outside the table gives an empty text instead of reading past it.
const std::string& TextAt(const std::vector<std::string>& table, std::int16_t index) {
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return none;
    }
    return table[static_cast<std::size_t>(index)];
}

// Stands in for the band plan when a record has no context: the plan of an unknown version.
const clsRig_Matrix& UnknownVersionPlan() {
    static const clsRig_Matrix plan;
    return plan;
}

} // namespace

// context may be null; the band plan then falls back to the unknown-version plan and the duplicate
// checks answer false.
clsRig_Ch::clsRig_Ch(const ChannelContext* context) : context_(context) {}

const clsRig_Matrix& clsRig_Ch::Matrix() const {
    if (context_ != nullptr && context_->matrix != nullptr) {
        return *context_->matrix;
    }
    return UnknownVersionPlan();
}

// ---- Frequency text and raster

std::string clsRig_Ch::Conv_Freq_LongToStr(std::int32_t frequency) const {
    return FreqText::FromFrequency(frequency);
}

FreqText::Reading clsRig_Ch::Conv_Freq_StrToLong(const std::string& text, std::int16_t kind) const {
    // Reads the text, snaps it to the band's raster and clamps it to 0–kMaxFreq; a refusal passes
    // through untouched. Any kind other than kFreqKindOp is read as an offset.
    FreqText::Reading reading = FreqText::ReadTyped(
        text, kind == kFreqKindOp ? FreqText::Kind::Operating : FreqText::Kind::Offset);
    if (reading.frequency) {
        reading.frequency = Common::LimitInt32(0, kMaxFreq, AdjustFreq(*reading.frequency, kind));
    }
    return reading;
}

std::int32_t clsRig_Ch::AdjustFreq(std::int32_t frequency, std::int16_t kind) const {
    // An offset follows the band of the operating frequency.
    const std::int16_t band = Matrix().GetBandNoOfFreq(kind == kFreqKindOp ? frequency : freqOp_);
    const std::int32_t snapped = FreqRaster::Snap(frequency, band);
    // The offset ceiling is applied after snapping, since the snap can carry an offset just under
    // kMaxDupFreq above it.
    return kind == kFreqKindDup && snapped > kMaxDupFreq ? kMaxDupFreq : snapped;
}

std::int16_t clsRig_Ch::UsableRefFreq(std::int32_t frequency, std::int16_t band) const {
    return FreqRaster::StepBaseMask(frequency, band);
}

// The step base shared by both frequencies wins; failing that, the asked frequency's own lowest
// base; failing that, 0. Outside band 9, operating 14501250 (mask 6) with offset 60000 (mask 15)
// share 6, so both get base 1. Both masks use the band of the operating frequency.
std::int16_t clsRig_Ch::StepBaseOf(bool offset) const {
    const std::int16_t band = Matrix().GetBandNoOfFreq(FreqOp_Pure());
    const std::int16_t opMask = UsableRefFreq(FreqOp_Pure(), band);
    const std::int16_t dupMask = UsableRefFreq(FreqDup_Pure(), band);
    std::int16_t base = FreqRaster::LowestStepBase(static_cast<std::int16_t>(opMask & dupMask));
    if (base < 0) {
        base = FreqRaster::LowestStepBase(offset ? dupMask : opMask);
    }
    return base < 0 ? 0 : base;
}

std::int16_t clsRig_Ch::Ref_FreqOp() const {
    return StepBaseOf(false);
}

std::int16_t clsRig_Ch::Ref_FreqDup() const {
    return StepBaseOf(true);
}

// ---- Copying

bool clsRig_Ch::CopyEnabledFrom(const clsRig_Ch* source) const {
    // An empty source is copyable only into a record that can be cleared; otherwise it must be in
    // use.
    if (source == nullptr) {
        return false;
    }
    return CopyGroupOf(chIdent_) == CopyGroupOf(source->ChIdent()) &&
           (source->AppearCh() || ClearEnable());
}

void clsRig_Ch::CopyFull(const clsRig_Ch& source) {
    // Identity first, so every later repair uses the target's band and list kind; afterwards the
    // copy's bank is set to kNoBank.
    setChIdent(source.ChIdent());
    CopyData(source);
    setBank_Pure(kNoBank);
}

// In use first, so the target repairs while in use; the operating frequency before the offset,
// so the offset snaps in the new band.
void clsRig_Ch::CopyData(const clsRig_Ch& source) {
    // Each setter repairs at once, so the order matters; a source not in use makes the target not
    // in use, and most of its _Pure values are then the empty defaults.
    setAppearCh(source.AppearCh());
    setFreqOp_Pure(source.FreqOp_Pure());
    setFreqOpRef_Pure(source.FreqOpRef_Pure());
    setDupDir_Pure(source.DupDir_Pure());
    setFreqDup_Pure(source.FreqDup_Pure());
    setFreqDupRef_Pure(source.FreqDupRef_Pure());
    // Name() returns the normalised name, so the copy holds that rather than the source's raw
    // text.
    setName(source.Name());
    setTsNo_Pure(source.TsNo_Pure());
    setToneMode_Pure(source.ToneMode_Pure());
    setDtcsMode_Pure(source.DtcsMode_Pure());
    setDtcsCodeNo_Pure(source.DtcsCodeNo_Pure());
    setRptToneNo_Pure(source.RptToneNo_Pure());
    setCtcssToneNo_Pure(source.CtcssToneNo_Pure());
    setBank_Pure(source.Bank_Pure());
    setBankCh_Pure(source.BankCh_Pure());
    setModeNo_Pure(source.ModeNo_Pure());
    setTvModeNo_Pure(source.TvModeNo_Pure());
    setSkipM_Pure(source.SkipM_Pure());
    setSkipT_Pure(source.SkipT_Pure());
}

// ---- Duplicate checks and queries

bool clsRig_Ch::Ch_Double_Check(std::int16_t memoryChNo, const ChannelRef& editedAt) const {
    // Only an edit made in the bank list is checked.
    if (context_ == nullptr || context_->banks == nullptr ||
        editedAt.ListType() != ChListType::kBank) {
        return false;
    }
    // Scans every slot of every bank and stops at the first that holds memoryChNo.
    for (std::int16_t bank = 0; bank < Banks::kCount; ++bank) {
        for (std::int16_t slot = 0; slot <= kMaxBankCh; ++slot) {
            if (context_->banks->Bank_Used(bank, slot) == memoryChNo) {
                return true;
            }
        }
    }
    return false;
}

bool clsRig_Ch::Bank_Double_Check(std::int16_t bank, std::int16_t bankCh,
                                  const ChannelRef& editedAt) const {
    if (context_ == nullptr || context_->banks == nullptr ||
        editedAt.ListType() != ChListType::kMemory) {
        return false;
    }
    const int occupant = context_->banks->Bank_Used(bank, bankCh);
    // A slot counts as taken only by a channel other than the one being edited.
    return occupant != kFreeBankSlot && occupant != editedAt.Entry();
}

bool clsRig_Ch::Usable() const {
    // VFO records depend on the band plan showing that VFO band; all others are usable.
    return IsVfoBand(chIdent_) ? Matrix().VfoAppear(chIdent_) : true;
}

bool clsRig_Ch::ItemExistsBase(std::int16_t item, std::int16_t listType) {
    return ChannelColumns::ItemExistsInList(item, listType);
}

bool clsRig_Ch::ClearEnable() const {
    // Only memory, kIdentEdge, call and TV records can be cleared.
    return chIdent_ == kIdentMemory || chIdent_ == kIdentEdge || chIdent_ == kIdentCall ||
           chIdent_ == kIdentTv;
}

bool clsRig_Ch::IsLegalFreqOp() const {
    // A frequency inside EdgeNg fails even for TV; EdgeOk applies to all but TV; a VFO record must
    // sit in its own band, a TV record inside EdgeTvCh.
    const clsRig_Matrix& plan = Matrix();
    const std::int32_t frequency = FreqOp_Pure();
    if (plan.EdgeNg().InsideEdge(frequency)) {
        return false;
    }
    if (!IsTv() && !plan.EdgeOk().InsideEdge(frequency)) {
        return false;
    }
    if (IsVfoBand(chIdent_)) {
        return plan.GetBandNoOfFreq(frequency) == chIdent_;
    }
    return IsTv() ? plan.EdgeTvCh().InsideEdge(frequency) : true;
}

// ---- Stored fields as read back

std::int16_t clsRig_Ch::InUseOr(std::int16_t value, std::int16_t whenEmpty) const {
    // An empty record reads as the given default whatever its raw fields hold.
    return appearCh_ ? value : whenEmpty;
}

// Step bases are clamped but not replaced by a default on an empty record.
std::int16_t clsRig_Ch::FreqOpRef_Pure() const {
    return Common::LimitInt16(0, kMaxStepBase, freqOpRef_);
}
std::int16_t clsRig_Ch::DupDir_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxDupDir, dupDir_), 0);
}
std::int32_t clsRig_Ch::FreqDup_Pure() const {
    // The raw offset is returned as stored for an in-use record; empty records read 0.
    return appearCh_ ? freqDup_ : 0;
}
std::int16_t clsRig_Ch::FreqDupRef_Pure() const {
    return Common::LimitInt16(0, kMaxStepBase, freqDupRef_);
}
std::string clsRig_Ch::Name() const {
    return appearCh_ ? ChannelName::Normalise(name_) : "";
}
std::int16_t clsRig_Ch::TsNo_Pure() const {
    // The upper bound is the model's step count from the band plan, not a fixed constant.
    const std::int16_t last = static_cast<std::int16_t>(Matrix().NumTsNo_Norm() - 1);
    return InUseOr(static_cast<std::int16_t>(Common::RangeOrDefault(0, last, tsNo_, 0)), 0);
}
std::int16_t clsRig_Ch::ToneMode_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxToneMode, toneMode_), 0);
}
std::int16_t clsRig_Ch::DtcsMode_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxDtcsMode, dtcsMode_), 0);
}
std::int16_t clsRig_Ch::DtcsCodeNo_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxDtcsCode, dtcsCodeNo_), 0);
}
std::int16_t clsRig_Ch::RptToneNo_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxTone, rptToneNo_), kEmptyTone);
}
std::int16_t clsRig_Ch::CtcssToneNo_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxTone, ctcssToneNo_), kEmptyTone);
}
std::int16_t clsRig_Ch::Bank_Pure() const {
    // kNoBank is both the upper bound and the empty default.
    return InUseOr(Common::LimitInt16(0, kNoBank, bank_), kNoBank);
}
std::int16_t clsRig_Ch::BankCh_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxBankCh, bankCh_), 0);
}
std::int16_t clsRig_Ch::ModeNo_Pure() const {
    const std::int16_t last = static_cast<std::int16_t>(Matrix().NumModeNo() - 1);
    return InUseOr(static_cast<std::int16_t>(Common::RangeOrDefault(0, last, modeNo_, 0)), 0);
}
std::int16_t clsRig_Ch::TvModeNo_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxTvMode, tvModeNo_), 0);
}
std::int16_t clsRig_Ch::SkipM_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxSkipM, skipM_), 0);
}
std::int16_t clsRig_Ch::SkipT_Pure() const {
    return InUseOr(Common::LimitInt16(0, kMaxSkipT, skipT_), 0);
}

// ---- Assignments: store the value as given, then repair

void clsRig_Ch::setChIdent(std::int16_t value) {
    chIdent_ = value;
    Heal();
}
void clsRig_Ch::setAppearCh(bool value) {
    appearCh_ = value;
    Heal();
}
void clsRig_Ch::setFreqOp_Pure(std::int32_t value) {
    freqOp_ = value;
    Heal();
}
void clsRig_Ch::setFreqOpRef_Pure(std::int16_t value) {
    freqOpRef_ = value;
    Heal();
}
void clsRig_Ch::setDupDir_Pure(std::int16_t value) {
    dupDir_ = value;
    Heal();
}
void clsRig_Ch::setFreqDup_Pure(std::int32_t value) {
    freqDup_ = value;
    Heal();
}
void clsRig_Ch::setFreqDupRef_Pure(std::int16_t value) {
    freqDupRef_ = value;
    Heal();
}
void clsRig_Ch::setName(const std::string& value) {
    name_ = value;
    Heal();
}
void clsRig_Ch::setTsNo_Pure(std::int16_t value) {
    tsNo_ = value;
    Heal();
}
void clsRig_Ch::setToneMode_Pure(std::int16_t value) {
    toneMode_ = value;
    Heal();
}
void clsRig_Ch::setDtcsMode_Pure(std::int16_t value) {
    dtcsMode_ = value;
    Heal();
}
void clsRig_Ch::setDtcsCodeNo_Pure(std::int16_t value) {
    dtcsCodeNo_ = value;
    Heal();
}
void clsRig_Ch::setRptToneNo_Pure(std::int16_t value) {
    rptToneNo_ = value;
    Heal();
}
void clsRig_Ch::setCtcssToneNo_Pure(std::int16_t value) {
    ctcssToneNo_ = value;
    Heal();
}
void clsRig_Ch::setBank_Pure(std::int16_t value) {
    bank_ = value;
    Heal();
}
void clsRig_Ch::setBankCh_Pure(std::int16_t value) {
    bankCh_ = value;
    Heal();
}
void clsRig_Ch::setModeNo_Pure(std::int16_t value) {
    modeNo_ = value;
    Heal();
}
void clsRig_Ch::setTvModeNo_Pure(std::int16_t value) {
    tvModeNo_ = value;
    Heal();
}
void clsRig_Ch::setSkipM_Pure(std::int16_t value) {
    skipM_ = value;
    Heal();
}
void clsRig_Ch::setSkipT_Pure(std::int16_t value) {
    skipT_ = value;
    Heal();
}

// ---- Display texts

std::string clsRig_Ch::FreqOp_String() const {
    return Conv_Freq_LongToStr(FreqOp_Pure());
}
std::string clsRig_Ch::FreqDup_String() const {
    return Conv_Freq_LongToStr(FreqDup_Pure());
}
std::string clsRig_Ch::DupDir_String() const {
    // Text tables are indexed by the read-back value, so a clamped or defaulted field still finds
    // an entry.
    return TextAt(Rig_Table().Tbl_DupDir, DupDir_Pure());
}
std::string clsRig_Ch::TsNo_String() const {
    return TextAt(Rig_Table().Tbl_Ts, TsNo_Pure());
}
std::string clsRig_Ch::ToneMode_String() const {
    return TextAt(Rig_Table().Tbl_ToneMode, ToneMode_Pure());
}
std::string clsRig_Ch::DtcsMode_String() const {
    return TextAt(Rig_Table().Tbl_DtcsMode, DtcsMode_Pure());
}
std::string clsRig_Ch::DtcsCodeNo_String() const {
    return TextAt(Rig_Table().Tbl_DtcsCode, DtcsCodeNo_Pure());
}
std::string clsRig_Ch::RptToneNo_String() const {
    return TextAt(Rig_Table().Tbl_Tone, RptToneNo_Pure());
}
std::string clsRig_Ch::CtcssToneNo_String() const {
    return TextAt(Rig_Table().Tbl_Tone, CtcssToneNo_Pure());
}
std::string clsRig_Ch::Bank_String() const {
    const RigTables& tables = Rig_Table();
    const std::int16_t bank = Bank_Pure();
    // Bank codes map to names through two parallel tables, walked only as far as the shorter; a
    // code not found gives an empty text.
    for (std::size_t i = 0; i < tables.Tbl_BankCode.size() && i < tables.Tbl_Bank.size(); ++i) {
        if (tables.Tbl_BankCode[i] == bank) {
            return tables.Tbl_Bank[i];
        }
    }
    return {};
}
std::string clsRig_Ch::BankCh_String() const {
    // The slot number shows only when the record is in a bank.
    return Bank_Pure() < kNoBank ? std::to_string(BankCh_Pure()) : std::string();
}
std::string clsRig_Ch::ModeNo_String() const {
    return TextAt(Rig_Table().Tbl_Mode, ModeNo_Pure());
}
std::string clsRig_Ch::TvModeNo_String() const {
    return TextAt(Rig_Table().Tbl_TvMode, TvModeNo_Pure());
}
std::string clsRig_Ch::SkipM_StrList() const {
    return TextAt(Rig_Table().Tbl_SkipMList, SkipM_Pure());
}
std::string clsRig_Ch::SkipM_StrMenu() const {
    return TextAt(Rig_Table().Tbl_SkipMMenu, SkipM_Pure());
}
std::string clsRig_Ch::SkipT_StrList() const {
    return TextAt(Rig_Table().Tbl_SkipTList, SkipT_Pure());
}
std::string clsRig_Ch::SkipT_StrMenu() const {
    return TextAt(Rig_Table().Tbl_SkipTMenu, SkipT_Pure());
}

// ---- Repair

void clsRig_Ch::Heal() {
    // Empty records are not repaired, so clearing a record keeps its raw values.
    if (!appearCh_) {
        return;
    }
    // The loop body is empty; HealPass in the condition does the work.
    for (int pass = 0; pass < kMaxHealPasses && HealPass(); ++pass) {
    }
}

// One repair pass on the stored values; true when it changed any of them.
bool clsRig_Ch::HealPass() {
    // Read once before any snap and used only for the step repair below.
    const std::int16_t band = Matrix().GetBandNoOfFreq(freqOp_);
    bool changed = false;
    // A TV frequency is first rounded to 25 kHz, then snapped to the band raster, then held under
    // the TV ceiling.
    if (IsTv()) {
        changed |= Store(freqOp_, RoundToTvRaster(freqOp_));
    }
    changed |= Store(freqOp_, AdjustFreq(freqOp_, kFreqKindOp));
    changed |= Store(freqOp_, Common::LimitInt32(0, IsTv() ? kMaxTvFreq : kMaxFreq, freqOp_));
    // The offset is clamped before it is snapped, and snapped in the band of the just-repaired
    // operating frequency.
    changed |= Store(freqDup_, Common::LimitInt32(0, kMaxDupFreq, freqDup_));
    changed |= Store(freqDup_, AdjustFreq(freqDup_, kFreqKindDup));
    if (!IsTv()) {
        const std::int16_t step = RepairedStep(band);
        // Compared with the read-back step, so the raw tsNo_ is written only when the repaired
        // step differs from what the record shows.
        if (step != TsNo_Pure()) {
            changed |= Store(tsNo_, step);
        }
        // RepairedMode gives back modeNo_ itself when nothing is wrong, which Store does not count
        // as a change.
        changed |= Store(modeNo_, RepairedMode());
    }
    return changed;
}

// Steps the band cannot tune: 5k and 6.25k in band 9 become 10k; 9k outside the medium-wave
// band and 8.33k outside the air band become 5k.
std::int16_t clsRig_Ch::RepairedStep(std::int16_t band) const {
    // Starts from the read-back step, so an out-of-range raw step is judged as the value it reads
    // as.
    const std::int16_t step = TsNo_Pure();
    if (band == kTopBand && (step == kStep5k || step == kStep6_25k)) {
        return kStep10k;
    }
    if ((step == kStep9k && band != kMediumWaveBand) || (step == kStep8_33k && band != kAirBand)) {
        return kStep5k;
    }
    return step;
}

// Wide FM only inside the TV-channel ranges.
std::int16_t clsRig_Ch::RepairedMode() const {
    if (modeNo_ == kModeWfm && !Matrix().EdgeTvCh().InsideEdge(freqOp_)) {
        return kModeFm;
    }
    return modeNo_;
}

void clsRig_Ch::FullCare() {
    // An illegal operating frequency empties the record; its raw fields stay but read back as
    // defaults.
    if (!IsLegalFreqOp()) {
        setAppearCh(false);
    }
}
