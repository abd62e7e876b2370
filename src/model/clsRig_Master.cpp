// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clsRig_Master.h"

#include "base/Banks.h"
#include "base/ChListType.h"
#include "base/IProfileStore.h"
#include "base/MemoryMap.h"
#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileWriter.h"
#include "image/InitialImage.h"
#include "model/BandPlanFlags.h"
#include "model/TvPresetPlans.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kModelCode[] = "2507";
constexpr char kSubCode[] = "0001";

constexpr std::int16_t kVfoBandsPerSide = 10;
constexpr std::int16_t kVfoEntries = MemoryMap::kVfoCount;
constexpr std::int16_t kMemoryEntries = MemoryMap::kMemoryCount;
constexpr std::int16_t kScanEdgeEntries = MemoryMap::kScanEdgeCount;
constexpr std::int16_t kFirstEdgePair = 2; // scan-edge records 0 and 1
constexpr std::int16_t kCallEntries = MemoryMap::kCallCount;
constexpr std::int16_t kTvEntries = MemoryMap::kTvCount;
constexpr std::int32_t kTvPresetScale = 1000; // 10 kHz → 10 Hz
constexpr std::size_t kTvNameLength = 4;

constexpr std::int16_t kBand50 = 2;
constexpr std::int16_t kBand144 = 5;
constexpr std::int16_t kBand220 = 6;
constexpr std::int16_t kBand430 = 8;

constexpr char kProfileSection[] = "M_Property";
constexpr char kKeyVersion[] = "M_Property_V";
constexpr char kKeyTxInh50[] = "M_Property_T5";
constexpr char kKeyTxInh220[] = "M_Property_T22";
constexpr char kKeyExpOn[] = "M_Property_E";
constexpr char kKeyCellularNg[] = "M_Property_C";
constexpr std::int32_t kUnknownVersion = 15;
constexpr std::int32_t kMaxOptionValue = 32767;

} // namespace

// Members are built in their declaration order, not the order written here: ownRadio_ comes before
// radio_, so *ownRadio_ exists when radio_ binds to it, and matrix_ and banks_ come before
// context_ and codec_, which point at them. Each list starts as copies of one record pointing at
// context_, which is declared before the lists.
clsRig_Master::clsRig_Master()
    : ownRadio_(std::make_unique<clsZazRadio>()), radio_(*ownRadio_), context_{&matrix_, this},
      codec_(radio_, matrix_, banks_), common_(radio_.eepImage), dtmf_(radio_.eepImage),
      vfo_(kNumVfoObjects, clsRig_Ch(&context_)), memory_(kNumMemoryObjects, clsRig_Ch(&context_)),
      scanEdge_(kNumScanEdgeObjects, clsRig_Ch(&context_)),
      call_(kNumCallObjects, clsRig_Ch(&context_)), tv_(kNumTvObjects, clsRig_Ch(&context_)) {
    // Only the master's own radio identity gets the codes and write list; the caller's identity in
    // the other constructor is left as given.
    PrepareOwnRadio(*ownRadio_);
    Reset();
}

clsRig_Master::clsRig_Master(clsZazRadio& radio)
    : radio_(radio), context_{&matrix_, this}, codec_(radio_, matrix_, banks_),
      common_(radio_.eepImage), dtmf_(radio_.eepImage), vfo_(kNumVfoObjects, clsRig_Ch(&context_)),
      memory_(kNumMemoryObjects, clsRig_Ch(&context_)),
      scanEdge_(kNumScanEdgeObjects, clsRig_Ch(&context_)),
      call_(kNumCallObjects, clsRig_Ch(&context_)), tv_(kNumTvObjects, clsRig_Ch(&context_)) {
    Reset();
}

clsRig_Master::~clsRig_Master() = default;

void clsRig_Master::PrepareOwnRadio(clsZazRadio& radio) {
    radio.setRadioNameM(kModelCode);
    radio.setRadionameS(kSubCode);
    // The list is cleared first, so the one range from 0 to kImageLast is the whole write list.
    radio.cloneWriteAdrList_Clear();
    radio.cloneWriteAdrList_Add(0, MemoryMap::kImageLast);
}

// ---- Start-up and re-initialisation

void clsRig_Master::Identify(std::vector<clsRig_Ch>& records, std::int16_t count,
                             std::int16_t ident) {
    for (std::int16_t i = 0; i < count; ++i) {
        records[static_cast<std::size_t>(i)].setChIdent(ident);
    }
}

// The records are renewed in place, so references handed out earlier stay valid. The spare
// records VFO 20, scan edge 50, call 5 and TV 70 keep identity 0; they are never decoded.
void clsRig_Master::Reset() {
    for (std::vector<clsRig_Ch>* records : {&vfo_, &memory_, &scanEdge_, &call_, &tv_}) {
        for (clsRig_Ch& record : *records) {
            record = clsRig_Ch(&context_);
        }
    }
    // Entries 0–9 and 10–19 both get identities 0–9; for example, entry 13 gets identity 3.
    for (std::int16_t entry = 0; entry < kVfoEntries; ++entry) {
        vfo_[static_cast<std::size_t>(entry)].setChIdent(entry % kVfoBandsPerSide);
    }
    // All 501 memory records are identified, the spare 500 included, because the read pass decodes
    // entry 500.
    Identify(memory_, kNumMemoryObjects, clsRig_Ch::kIdentMemory);
    Identify(scanEdge_, kScanEdgeEntries, clsRig_Ch::kIdentEdge);
    // This runs after the line above, so scan-edge records 0 and 1 get the first-pair identity in
    // place of the edge identity.
    Identify(scanEdge_, kFirstEdgePair, clsRig_Ch::kIdentFirstEdgePair);
    Identify(call_, kCallEntries, clsRig_Ch::kIdentCall);
    Identify(tv_, kTvEntries, clsRig_Ch::kIdentTv);
    Init_Bank();
}

void clsRig_Master::TakePlanOf(const clsRig_Master& other) {
    BandPlanFlags::Of(other.MatrixObj()).ApplyTo(matrix_);
    Init_MakeInitial();
}

void clsRig_Master::Init_MakeInitial() {
    const clsRig_Matrix& plan = matrix_;
    // A band counts only when its VFO band appears and, for 50 and 220 MHz, its transmit inhibit
    // is 0.
    const bool band50 = plan.MtxTxInh50() == 0 && plan.VfoAppear(kBand50);
    const bool band144 = plan.VfoAppear(kBand144);
    const bool band220 = plan.MtxTxInh220() == 0 && plan.VfoAppear(kBand220);
    const bool band430 = plan.VfoAppear(kBand430);
    Let_Initial_Eep(radio_.eepInitial, plan.MtxVerNo(), band50, band144, band220, band430);
    init_Reload();
}

void clsRig_Master::init_Reload() {
    radio_.Eep_InitAll();
    Init_Bank();
    // The image is decoded first and then encoded back, so the image ends up as the records encode
    // it. The edit flag is cleared only after that write pass.
    ReadFromEep();
    WriteToEep();
    radio_.setEditOn(false);
}

// ---- Channel records

const clsRig_Ch& clsRig_Master::Record(std::int16_t listType, std::int16_t entry) const {
    const std::vector<clsRig_Ch>* records = nullptr;
    switch (listType) {
    case ChListType::kVfo:
        records = &vfo_;
        break;
    case ChListType::kMemory:
        records = &memory_;
        break;
    case ChListType::kScanEdge:
        records = &scanEdge_;
        break;
    case ChListType::kCall:
        records = &call_;
        break;
    case ChListType::kTv:
        records = &tv_;
        break;
    default:
        break;
    }
    // The range check uses the vector size, which counts the list's spare record. So Record(kVfo,
    // 20) gives VFO record 20, while Record(kVfo, 21) or an unknown list type gives memory record
    // 500.
    if (records == nullptr || entry < 0 || static_cast<std::size_t>(entry) >= records->size()) {
        return memory_[kSpareMemoryCh];
    }
    return (*records)[static_cast<std::size_t>(entry)];
}

clsRig_Ch& clsRig_Master::Record(std::int16_t listType, std::int16_t entry) {
    // The lookup lives only in the const overload. The cast is sound because this overload runs on
    // a non-const master.
    return const_cast<clsRig_Ch&>(std::as_const(*this).Record(listType, entry));
}

const clsRig_Ch& clsRig_Master::Channel(ChannelRef at) const {
    if (at.ListType() == ChListType::kBank && at.Valid()) {
        // Bank_Used gives the memory channel number that holds the slot. Any number outside 0–500
        // is turned into the spare record by the range check in Record.
        return Record(ChListType::kMemory, Bank_Used(at.Top(), at.row));
    }
    return Record(at.ListType(), at.Entry());
}

clsRig_Ch& clsRig_Master::Channel(ChannelRef at) {
    return const_cast<clsRig_Ch&>(std::as_const(*this).Channel(at));
}

bool clsRig_Master::Store(ChannelRef at, const clsRig_Ch& channel) {
    const std::int16_t entry = at.Entry();
    if (entry < 0) {
        return false;
    }
    clsRig_Ch& record = Record(at.ListType(), entry);
    record = channel;
    // The record is encoded and then decoded again, so whatever the image could not hold is
    // dropped from the record as well.
    Set1Ch(record, at.ListType(), entry);
    Get1Ch(record, at.ListType(), entry);
    return true;
}

void clsRig_Master::EmptySpare() {
    Get1Ch(memory_[kSpareMemoryCh], ChListType::kMemory, kSpareMemoryCh);
}

// ---- Channel codec

namespace {

// The lists the codec passes go through, in their order, with the entries read and written.
struct ListPass {
    std::int16_t listType;
    std::int16_t readEntries;
    std::int16_t writeEntries;
};

// Memory is encoded in entry order, so a lower channel number claims a contested bank slot first.
constexpr ListPass kPasses[] = {
    {ChListType::kVfo, kVfoEntries, kVfoEntries},
    {ChListType::kMemory, kMemoryEntries + 1, kMemoryEntries}, // the spare 500 is only read
    {ChListType::kScanEdge, kScanEdgeEntries, kScanEdgeEntries},
    {ChListType::kCall, kCallEntries, kCallEntries},
    {ChListType::kTv, kTvEntries, kTvEntries},
};

} // namespace

void clsRig_Master::ReadFromEep() {
    ++passes_.decodes;
    for (const ListPass& pass : kPasses) {
        for (std::int16_t entry = 0; entry < pass.readEntries; ++entry) {
            Get1Ch(Record(pass.listType, entry), pass.listType, entry);
        }
    }
    // The lists are decoded before the bank table is rebuilt, because the table is taken from the
    // decoded memory records.
    DeriveBankTable();
}

void clsRig_Master::DeriveBankTable() {
    Init_Bank();
    // Only entries 0–499 are scanned, so the spare record never claims a slot. A slot goes to the
    // first channel that finds it free: if memory 3 and 7 both name bank 1 slot 2, channel 3 holds
    // it and channel 7 is left out.
    for (std::int16_t entry = 0; entry < kMemoryEntries; ++entry) {
        const clsRig_Ch& channel = memory_[static_cast<std::size_t>(entry)];
        const std::int16_t bank = channel.Bank_Pure();
        const std::int16_t slot = channel.BankCh_Pure();
        if (channel.AppearCh() && bank < Banks::kNoBank &&
            Bank_Used(bank, slot) == Banks::kFreeSlot) {
            setBank_Used(bank, slot, entry);
        }
    }
}

void clsRig_Master::WriteToEep() {
    ++passes_.encodes;
    // The table is emptied before encoding, because encoding claims the slots again.
    Init_Bank();
    for (const ListPass& pass : kPasses) {
        for (std::int16_t entry = 0; entry < pass.writeEntries; ++entry) {
            Set1Ch(Record(pass.listType, entry), pass.listType, entry);
        }
    }
    // The marker is restored after every entry has been written.
    radio_.Eep_InitBlock(MemoryMap::kMarker, MemoryMap::kMarkerLength);
}

void clsRig_Master::SettleRecords() {
    WriteToEep();
    // WriteToEep has already counted the encoding pass; this counts the single decoding pass. The
    // re-encoding of a repaired record below is not counted as a pass.
    ++passes_.decodes;
    for (const ListPass& pass : kPasses) {
        for (std::int16_t entry = 0; entry < pass.readEntries; ++entry) {
            clsRig_Ch& record = Record(pass.listType, entry);
            // The record as it was encoded is kept, so that any change made by decoding can be
            // detected.
            const clsRig_Ch encoded = record;
            Get1Ch(record, pass.listType, entry);
            // The spare memory record 500 lies past writeEntries, so it is only decoded and never
            // written back. Until DeriveBankTable runs, the bank table is the one this encoding
            // built.
            if (entry < pass.writeEntries && !(record == encoded)) {
                Set1Ch(record, pass.listType, entry);
                Get1Ch(record, pass.listType, entry);
            }
        }
    }
    DeriveBankTable();
}

// ---- TV presets

void clsRig_Master::PresetTv(std::int16_t plan) {
    // All 70 channels are cleared first: hidden, not skipped, and named with four spaces. A plan
    // with fewer channels, or an empty plan, leaves the rest hidden.
    for (std::int16_t i = 0; i < kTvEntries; ++i) {
        clsRig_Ch& channel = Record(ChListType::kTv, i);
        channel.setAppearCh(false);
        channel.setSkipT_Pure(0);
        channel.setName(std::string(kTvNameLength, ' '));
    }
    const std::vector<TvPresetPlans::Channel>& channels = TvPresetPlans::Channels(plan);
    // Presets beyond 70 are ignored.
    const std::size_t count = std::min<std::size_t>(channels.size(), kTvEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const TvPresetPlans::Channel& preset = channels[i];
        clsRig_Ch& channel = Record(ChListType::kTv, static_cast<std::int16_t>(i));
        // For example, 04925 × 1000 = 4,925,000 units of 10 Hz, which is 49.25 MHz.
        channel.setFreqOp_Pure(preset.freq10kHz * kTvPresetScale);
        // A preset with frequency 0 stays hidden.
        channel.setAppearCh(channel.FreqOp_Pure() >= 1);
        // A name longer than four characters is cut to four; a shorter one is kept as it is.
        channel.setName(preset.name.substr(0, kTvNameLength));
        channel.setSkipT_Pure(preset.skip ? 1 : 0);
        channel.setTvModeNo_Pure(preset.am ? 1 : 0);
    }
    // All 70 entries are written, the hidden ones included, so channels left over from an earlier
    // plan are cleared in the image as well. The spare TV record 70 is not touched.
    for (std::int16_t i = 0; i < kTvEntries; ++i) {
        Set1Ch(Record(ChListType::kTv, i), ChListType::kTv, i);
    }
}

// ---- Profile

bool clsRig_Master::saveData(IProfileStore& profile) const {
    // The caller's section is saved so it can be put back after the keys are written.
    const std::string callerSection = profile.Section();
    profile.setSection(kProfileSection);
    bool saved = profile.saveData(kKeyVersion, matrix_.MtxVerNo());
    // The write call comes before `&& saved`, so every key is attempted even after an earlier
    // write has failed.
    saved = profile.saveData(kKeyTxInh50, matrix_.MtxTxInh50()) && saved;
    saved = profile.saveData(kKeyTxInh220, matrix_.MtxTxInh220()) && saved;
    saved = profile.saveData(kKeyExpOn, matrix_.MtxExpOn()) && saved;
    saved = profile.saveData(kKeyCellularNg, matrix_.MtxCellularNg()) && saved;
    profile.setSection(callerSection);
    return saved;
}

void clsRig_Master::loadData(IProfileStore& profile) {
    const std::string callerSection = profile.Section();
    profile.setSection(kProfileSection);
    auto load = [&profile](const char* key, std::int32_t fallback) {
        std::int32_t value = fallback;
        // A failed read could leave value changed, so it is reset to the fallback.
        if (!profile.loadData(key, value, fallback)) {
            value = fallback;
        }
        // Values are clamped to 0–32767, which fits int16 exactly; for example, 40000 becomes
        // 32767 and -5 becomes 0.
        return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, 0, kMaxOptionValue));
    };
    matrix_.setMtxVerNo(load(kKeyVersion, kUnknownVersion));
    matrix_.setMtxTxInh50(load(kKeyTxInh50, 0));
    matrix_.setMtxTxInh220(load(kKeyTxInh220, 0));
    matrix_.setMtxExpOn(load(kKeyExpOn, 0));
    matrix_.setMtxCellularNg(load(kKeyCellularNg, 0));
    profile.setSection(callerSection);
}

// ---- Clone data file

std::int16_t clsRig_Master::FileSave(const std::string& path) {
    // The reason string is filled in by SaveCloneFile.
    return SaveCloneFile(path, radio_, &fileSaveReason_);
}

std::int16_t clsRig_Master::FileLoad(const std::string& path) {
    // Only the image is loaded here; the records keep their old contents until ReadFromEep decodes
    // the image.
    return LoadCloneFile(path, radio_.eepImage, radio_, radio_.eepInitial);
}
