// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRef.h"
#include "base/ChannelSlots.h"
#include "base/MemoryMap.h"
#include "channel/ChannelContext.h"
#include "channel/clsRig_Ch.h"
#include "channel/clsRig_Matrix.h"
#include "image/clsZazRadio.h"
#include "model/BankTable.h"
#include "model/ChannelCodec.h"
#include "model/ChannelTree.h"
#include "settings/clsRig_Common.h"
#include "settings/clsRig_DTMF.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IProfileStore;

// The model master: the one object that knows the shape of the radio's memory. It owns every
// channel record (21 VFO, 501 memory, 51 scan-edge, 6 call and 71 TV records), the band plan,
// the set-mode and DTMF records and the bank table; it moves the channels between the records
// and the working image of the radio identity, names the tree nodes and grid columns, builds
// the factory image for the version in use and loads and saves clone data files.
//
// The records point at the master's ChannelContext (band plan, bank table), so the master can
// be neither copied nor moved. A new master holds empty records; the program loads the
// band-plan options (loadData) and then calls Init_MakeInitial.
//
// A channel is reached by its one address, a ChannelRef. A row outside its list (a folder, a
// free bank slot, a row past the end) gives the spare memory record 500, which is always
// empty, so a caller always gets a usable record.
class clsRig_Master final : public IBankTable {
public:
    // One record more than the image holds of each list (the spare records).
    static constexpr std::int16_t kNumVfoObjects = MemoryMap::kVfoCount + 1;
    static constexpr std::int16_t kNumMemoryObjects = MemoryMap::kMemoryCount + 1;
    static constexpr std::int16_t kNumScanEdgeObjects = MemoryMap::kScanEdgeCount + 1;
    static constexpr std::int16_t kNumCallObjects = MemoryMap::kCallCount + 1;
    static constexpr std::int16_t kNumTvObjects = MemoryMap::kTvCount + 1;
    static constexpr std::int16_t kSpareMemoryCh = MemoryMap::kMemoryCount;

    // With a radio identity of its own, set up as the radio's: codes "2507" and "0001", the
    // whole image 0000–2D3F in the clone write list.
    clsRig_Master();
    // On the caller's radio identity, which must outlive the master.
    explicit clsRig_Master(clsZazRadio& radio);
    ~clsRig_Master() override;
    clsRig_Master(const clsRig_Master&) = delete;
    clsRig_Master& operator=(const clsRig_Master&) = delete;
    clsRig_Master(clsRig_Master&&) = delete;
    clsRig_Master& operator=(clsRig_Master&&) = delete;

    clsZazRadio& Radio() { return radio_; }
    const clsZazRadio& Radio() const { return radio_; }
    clsRig_Matrix& MatrixObj() { return matrix_; }
    const clsRig_Matrix& MatrixObj() const { return matrix_; }
    clsRig_Common& CommonObj() { return common_; }
    clsRig_DTMF& DTMFObj() { return dtmf_; }

    // The hidden service adjustment mode, decided at start-up.
    bool AdjustOn() const { return adjustOn_; }
    void setAdjustOn(bool on) { adjustOn_ = on; }

    // ---- Start-up and re-initialisation

    // Fresh, empty records with their identities; every bank slot free.
    void Reset();
    // Builds the factory image of the band plan's version and bands, then init_Reload.
    void Init_MakeInitial();
    // The band plan (version and options) of other, then Init_MakeInitial: a master that reads
    // images as other does.
    void TakePlanOf(const clsRig_Master& other);
    // Working image = factory image, decoded into the records and encoded back; not edited.
    void init_Reload();

    // ---- Tree (the slot table, ChannelSlots), columns (ChannelTree) and channel numbers

    static std::int16_t ItemNoOfChListType(std::int16_t listType, std::int16_t column) {
        return ChannelTree::ItemNoOfChListType(listType, column);
    }
    static std::int16_t NumItemNoOfChListType(std::int16_t listType) {
        return ChannelTree::NumItemNoOfChListType(listType);
    }
    static std::string ChItemName(std::int16_t item) { return ChannelTree::ChItemName(item); }

    // ---- Channel records

    // The record the row shows; a bank row gives the memory record that holds the slot.
    clsRig_Ch& Channel(ChannelRef at);
    const clsRig_Ch& Channel(ChannelRef at) const;
    // Encodes channel into the image entry of the row (not a bank row: its channel is stored as
    // the memory channel holding the slot) and decodes the entry back into the row's record, so
    // that the record shows exactly what the image holds. False for a row without an entry.
    bool Store(ChannelRef at, const clsRig_Ch& channel);
    // The spare record read as empty again, after it stood in for a free bank slot.
    void EmptySpare();

    // ---- Channel codec (see ChannelCodec)

    static std::int32_t EeAdr_Ch(std::int16_t list, std::int16_t entry) {
        return ChannelCodec::EeAdr_Ch(list, entry);
    }
    static std::int32_t EeAdr_Skip(std::int16_t list, std::int16_t entry) {
        return ChannelCodec::EeAdr_Skip(list, entry);
    }
    void Get1Ch(clsRig_Ch& channel, std::int16_t list, std::int16_t entry) const {
        codec_.Get1Ch(channel, list, entry);
    }
    void Set1Ch(clsRig_Ch& channel, std::int16_t list, std::int16_t entry) {
        codec_.Set1Ch(channel, list, entry);
    }
    // Decodes every list: VFO 0–19, memory 0–500, scan edges 0–49, call 0–4, TV 0–69.
    void ReadFromEep();
    // Rebuilds the bank table while encoding every list in that order (memory 0–499; the
    // lower channel number wins a contested bank slot), then restores the format marker.
    void WriteToEep();
    // Brings records and image into agreement after the records changed: encodes every list
    // (WriteToEep), then decodes them again; a record the decoding repaired is encoded and
    // decoded once more on its own, so that afterwards the records are exactly what decoding
    // the image gives and encoding them gives the image. One encoding and one decoding pass.
    void SettleRecords();

    // How many whole passes of encoding and decoding the lists the master has made.
    struct CodecPasses {
        std::int64_t encodes = 0;
        std::int64_t decodes = 0;
    };
    const CodecPasses& Passes() const { return passes_; }

    // The bank table belongs to the image: every decoding of the lists rebuilds it from the
    // memory channels decoded (the lower channel number wins a slot two channels claim), and
    // every encoding claims the slots in the same order, so it never outlives the image.
    void Init_Bank() { banks_.Init_Bank(); }
    std::int16_t Bank_Used(std::int16_t bank, std::int16_t slot) const override {
        return banks_.Bank_Used(bank, slot);
    }
    void setBank_Used(std::int16_t bank, std::int16_t slot, std::int16_t memoryChNo) {
        banks_.setBank_Used(bank, slot, memoryChNo);
    }
    const BankTable& Banks() const { return banks_; }

    // ---- TV presets

    // Replaces the 70 TV channels with national plan 0–17 (TvPresetPlans) and writes them into
    // the working image at once; any other index hides all of them.
    void PresetTv(std::int16_t plan);

    // ---- Band-plan options in the profile, section "M_Property"

    // Stores version, 50 MHz and 220 MHz inhibits, expanded coverage and cellular block. The
    // profile's section is put back afterwards. False when a key could not be written.
    [[nodiscard]] bool saveData(IProfileStore& profile) const;
    // Reads them (version 15 and 0 for the others when missing), limited to 0–32767, into the
    // band plan. The profile's section is put back afterwards.
    void loadData(IProfileStore& profile);

    // ---- Clone data file

    // Writes the working image; 0, 1 (refused or cannot create) or 2 (write error).
    [[nodiscard]] std::int16_t FileSave(const std::string& path);
    // Why the last FileSave failed, one sentence for the user after "Cannot save file.";
    // empty after a success.
    const std::string& FileSaveReason() const { return fileSaveReason_; }
    // Reads the file into the working image; 0, 3, 4, 5 (illegal data) or 6 (not enough data).
    // A failed load leaves a partly written image: the caller backs the image up first.
    [[nodiscard]] std::int16_t FileLoad(const std::string& path);

private:
    static void Identify(std::vector<clsRig_Ch>& records, std::int16_t count, std::int16_t ident);
    static void PrepareOwnRadio(clsZazRadio& radio);
    // The record of an entry of the image's list of that type; the spare for anything else.
    const clsRig_Ch& Record(std::int16_t listType, std::int16_t entry) const;
    clsRig_Ch& Record(std::int16_t listType, std::int16_t entry);
    // The bank table of the memory records as they are.
    void DeriveBankTable();

    std::unique_ptr<clsZazRadio> ownRadio_;
    clsZazRadio& radio_;
    std::string fileSaveReason_;
    clsRig_Matrix matrix_;
    BankTable banks_;
    CodecPasses passes_;
    ChannelContext context_;
    ChannelCodec codec_;
    clsRig_Common common_;
    clsRig_DTMF dtmf_;
    bool adjustOn_ = false;

    std::vector<clsRig_Ch> vfo_;
    std::vector<clsRig_Ch> memory_;
    std::vector<clsRig_Ch> scanEdge_;
    std::vector<clsRig_Ch> call_;
    std::vector<clsRig_Ch> tv_;
};
