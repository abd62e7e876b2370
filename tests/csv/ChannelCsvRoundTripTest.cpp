// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvFixture.h"
#include "MasterFixture.h"
#include "csv/ChannelCsvExport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Exports the memory channels, imports them into a fresh factory image of the same band plan
// and expects the same memory channels (banks included when exported). Channels outside the
// band plan are the only rows refused.
void ExpectRoundTrip(const clsRig_Master& source, bool withBanks) {
    const ChannelCsvExport::Result exported = ChannelCsvExport::Export(source, -1, withBanks);
    // The target uses the same matrix version as the source, so both have the same band plan.
    const auto target = FactoryMaster(source.MatrixObj().MtxVerNo());
    // Every memory channel of the target is hidden and written to the image first, so each channel
    // that shows after import comes from the CSV.
    for (std::int16_t ch = 0; ch < 500; ++ch) {
        target->Channel(ChannelRef::Memory(ch)).setAppearCh(false);
    }
    target->WriteToEep();
    ChannelCsvImportOptions skipBad;
    // skipBad lets the plan keep the good rows while still listing the refused ones as errors.
    skipBad.skipBad = true;
    const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(*target, exported.text, skipBad);
    EXPECT_EQ(IssueTexts(plan.warnings), std::vector<std::string>{});
    int outsidePlan = 0;
    for (std::int16_t ch = 0; ch < 500; ++ch) {
        const clsRig_Ch& record = source.Channel(ChannelRef::Memory(ch));
        // A channel counts as outside the plan when it shows but its operating frequency is not
        // legal for this version.
        outsidePlan += record.AppearCh() && !record.IsLegalFreqOp() ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(plan.errors.size()), outsidePlan);
    for (const ChannelCsvIssue& error : plan.errors) {
        // rfind with position 0 tests that the reason starts with this text; every error must be a
        // band-plan refusal.
        EXPECT_EQ(error.reason.rfind("this radio cannot store ", 0), 0u) << error.Text();
    }
    // Each row that is not refused is planned: for example 40 exported rows with 2 refused leave
    // 38.
    EXPECT_EQ(static_cast<int>(plan.rows.size()), exported.rows - outsidePlan);
    ChannelCsvImport::Apply(*target, plan);
    target->SettleRecords(); // as the document's change does: what the image holds
    int compared = 0;
    for (std::int16_t ch = 0; ch < 500; ++ch) {
        SCOPED_TRACE("memory channel " + std::to_string(ch));
        const clsRig_Ch& record = source.Channel(ChannelRef::Memory(ch));
        if (record.AppearCh() && !record.IsLegalFreqOp()) {
            // A refused channel stays hidden in the target, as the channels were hidden before
            // import.
            EXPECT_FALSE(target->Channel(ChannelRef::Memory(ch)).AppearCh());
            continue;
        }
        ChannelFields expected = ChannelFields::Of(record);
        ChannelFields actual = ChannelFields::Of(target->Channel(ChannelRef::Memory(ch)));
        // Without bank columns the bank fields cannot travel, so they are copied from the target
        // and not compared.
        if (!withBanks) {
            expected.bank = actual.bank;
            expected.bankCh = actual.bankCh;
        }
        EXPECT_EQ(actual, expected);
        compared += expected.appear ? 1 : 0;
    }
    // Counts the channels that show in both images and checks there are as many as the planned
    // rows.
    EXPECT_EQ(compared, exported.rows - outsidePlan);
}

TEST(ChannelCsvRoundTrip, DemoImage) {
    const auto master = FactoryMaster(1);
    // FileLoad returns 0 on success.
    ASSERT_EQ(master->FileLoad(TESSARN_DEMO_IMAGE), 0);
    master->ReadFromEep();
    master->WriteToEep();
    // Requires more than 10 exported rows, so the round trip covers a real set of channels.
    ASSERT_GT(ChannelCsvExport::Export(*master, -1, false).rows, 10);
    ExpectRoundTrip(*master, false);
    ExpectRoundTrip(*master, true);
}

TEST(ChannelCsvRoundTrip, RandomImages) {
    // The fixed seed gives the same random images on every run.
    std::mt19937 random(20261213);
    for (const std::int16_t version : {1, 5, 15}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const auto master = RandomMaster(version, random);
        ExpectRoundTrip(*master, true);
    }
}

} // namespace
