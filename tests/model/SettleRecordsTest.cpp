// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterFixture.h"

#include "base/ChListType.h"

#include <random>
#include <vector>

namespace {

struct ListSize {
    std::int16_t list;
    int entries;
};
constexpr ListSize kLists[] = {{ChListType::kVfo, 20},
                               {ChListType::kMemory, 500},
                               {ChListType::kScanEdge, 50},
                               {ChListType::kCall, 5},
                               {ChListType::kTv, 70}};

// Records with values drawn at random (the setters repair what they must), many of which the
// decoding repairs again: a VFO's mode against its frequency, a contested bank slot, a scan
// edge of the first pair emptied.
void Scramble(clsRig_Master& master, unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 60; ++n) {
        const ListSize& kind = kLists[pick(0, 4)];
        clsRig_Ch& c = master.Channel(
            ChannelRef::OfEntry(kind.list, static_cast<std::int16_t>(pick(0, kind.entries - 1))));
        c.setAppearCh(pick(0, 4) != 0);
        c.setFreqOp_Pure(pick(0, 1400000) * (pick(0, 1) ? 100 : 83) + pick(0, 99));
        c.setDupDir_Pure(static_cast<std::int16_t>(pick(0, 3)));
        c.setFreqDup_Pure(pick(0, 2000000) * 5);
        c.setTsNo_Pure(static_cast<std::int16_t>(pick(0, 15)));
        c.setToneMode_Pure(static_cast<std::int16_t>(pick(0, 5)));
        c.setDtcsMode_Pure(static_cast<std::int16_t>(pick(0, 4)));
        c.setDtcsCodeNo_Pure(static_cast<std::int16_t>(pick(0, 120)));
        c.setRptToneNo_Pure(static_cast<std::int16_t>(pick(0, 60)));
        c.setCtcssToneNo_Pure(static_cast<std::int16_t>(pick(0, 60)));
        c.setBank_Pure(static_cast<std::int16_t>(pick(0, 20)));
        c.setBankCh_Pure(static_cast<std::int16_t>(pick(0, 110)));
        c.setModeNo_Pure(static_cast<std::int16_t>(pick(0, 6)));
        c.setTvModeNo_Pure(static_cast<std::int16_t>(pick(0, 2)));
        c.setSkipM_Pure(static_cast<std::int16_t>(pick(0, 3)));
        c.setSkipT_Pure(static_cast<std::int16_t>(pick(0, 2)));
        std::string name;
        for (int k = pick(0, 8); k > 0; --k) {
            name += static_cast<char>(pick(32, 126));
        }
        c.setName(name);
    }
}

std::vector<clsRig_Ch> Records(clsRig_Master& master) {
    std::vector<clsRig_Ch> all;
    for (const ListSize& kind : kLists) {
        for (int entry = 0; entry < kind.entries; ++entry) {
            all.push_back(
                master.Channel(ChannelRef::OfEntry(kind.list, static_cast<std::int16_t>(entry))));
        }
    }
    return all;
}

// After one settling pass, decoding the image gives the records unchanged and encoding them
// gives the image unchanged, whatever the records held; and it is one pass each way.
TEST(SettleRecords, LeavesRecordsAndImageInAgreement) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        clsRig_Master master;
        master.MatrixObj().setMtxVerNo(static_cast<std::int16_t>(seed % 16));
        master.Init_MakeInitial();
        Scramble(master, seed);
        const clsRig_Master::CodecPasses before = master.Passes();
        master.SettleRecords();
        EXPECT_EQ(master.Passes().encodes - before.encodes, 1);
        EXPECT_EQ(master.Passes().decodes - before.decodes, 1);

        const clsZazEeprom settled = master.Radio().eepImage;
        const std::vector<clsRig_Ch> records = Records(master);
        master.ReadFromEep();
        EXPECT_TRUE(Records(master) == records);
        master.WriteToEep();
        EXPECT_TRUE(master.Radio().eepImage.IsSameAs(settled));
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
