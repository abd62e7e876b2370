// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "MasterFixture.h"

#include "base/ChListType.h"
#include "base/ChannelRows.h"
#include "document/TessarnDocument.h"

#include <cstdint>

// Tree slots of the lists the editing tests use.
namespace Node {
inline constexpr std::int16_t kVfoA = 2;
inline constexpr std::int16_t kMem0 = 6;   // 0–99
inline constexpr std::int16_t kMem1 = 7;   // 100–199
inline constexpr std::int16_t kMem2 = 8;   // 200–299
inline constexpr std::int16_t kBankA = 12; // bank code 0
inline constexpr std::int16_t kBankB = 13;
inline constexpr std::int16_t kScanEdge = 30;
inline constexpr std::int16_t kCall = 31;
inline constexpr std::int16_t kTv = 32;
} // namespace Node

// A master of version 1 with its factory image, and helpers to put memory channels in use.
class EditTest : public MasterTest {
protected:
    static constexpr std::int16_t kNoBank = 18;

    TessarnDocument document{master};

    void SetUp() override { StartVersion(1); }

    // Runs a command as the front ends do, as one change of the document (which settles records
    // and image afterwards); returns what the command returned.
    template <class Command> auto InChange(Command command) {
        decltype(command(master)) result{};
        static_cast<void>(document.Change("Edit", [&](clsRig_Master& m) {
            result = command(m);
            return true;
        }));
        return result;
    }

    // The factory image of the version with every memory channel empty.
    void StartVersion(std::int16_t version) {
        MasterTest::StartVersion(version);
        for (std::int16_t ch = 0; ch < 500; ++ch) {
            master.Channel(ChannelRef::Memory(ch)).setAppearCh(false);
        }
        Settle();
    }

    // Memory channel in use at the frequency, in the bank slot (or none), written and read back.
    void PutMemory(std::int16_t ch, std::int32_t frequency, std::int16_t bank = kNoBank,
                   std::int16_t slot = 0, const std::string& name = "") {
        clsRig_Ch& c = master.Channel(ChannelRef::Memory(ch));
        c.setAppearCh(true);
        c.setFreqOp_Pure(frequency);
        c.setBank_Pure(bank);
        c.setBankCh_Pure(slot);
        c.setName(name);
        Settle();
    }

    void Settle() {
        master.WriteToEep();
        master.ReadFromEep();
    }

    ByteString Image() { return image().ReadBlock(0, image().eeSize()); }

    // The records hold what decoding the image gives, and encoding them gives the same image.
    void ExpectImageSettled() {
        const ByteString before = Image();
        std::vector<ChannelFields> fields;
        for (std::int16_t ch = 0; ch <= 500; ++ch) {
            fields.push_back(ChannelFields::Of(master.Channel(ChannelRef::Memory(ch))));
        }
        master.ReadFromEep();
        for (std::int16_t ch = 0; ch <= 500; ++ch) {
            EXPECT_EQ(ChannelFields::Of(master.Channel(ChannelRef::Memory(ch))), fields[ch])
                << "memory " << ch;
        }
        master.WriteToEep();
        EXPECT_EQ(Image(), before);
    }
};
