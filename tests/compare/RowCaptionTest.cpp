// SPDX-License-Identifier: GPL-3.0-or-later
// Every place that names a channel row gives it the same caption, the one of
// ChannelRef::Caption: the list before a write, diff and Compare With, the verify list, the
// spoken row and the CSV import's messages.
#include "EditedMaster.h"

#include "base/ChannelRef.h"
#include "base/ChannelSlots.h"
#include "compare/ImageComparison.h"
#include "compare/PreWriteCheck.h"
#include "csv/ChannelCsvImport.h"
#include "model/SpokenText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Version 1 with the cellular band blocked: 147 MHz is outside its bands, 860 MHz outside its
// TV ranges, so the edits below give every list a channel the write changes or leaves out.
const BandPlanFlags kPlan{.version = 1, .cellularNg = 1};

struct RowCase {
    const char* list;
    std::int16_t row;
    const char* caption; // the one caption of the row
    const char* edit;    // an edit of the row that a write to kPlan's radio changes or drops
};

const RowCase kRows[] = {
    {"vfo-a", 5, "VFO A 05", "freq=147.0"},
    {"vfo-b", 5, "VFO B 05", "freq=147.0"},
    {"mem-0", 0, "Memory 000", "freq=147.0"},
    {"mem-2", 3, "Memory 203", "freq=147.0"},
    {"mem-4", 99, "Memory 499", "freq=147.0"},
    {"scan-edge", 2, "Program scan edge 01A", "freq=147.0"},
    {"scan-edge", 49, "Program scan edge 24B", "freq=147.0"},
    {"call", 4, "Call 04", "freq=147.0"},
    {"tv", 0, "TV 00", "freq=860.0"},
    {"tv", 54, "TV 54", "freq=860.0"},
};

std::int16_t SlotOf(const std::string& list) {
    return ChannelSlots::Named(list).value_or(-1);
}

// The caption the first channel difference of the list gives.
std::optional<std::string> DifferenceCaption(const std::vector<ImageDifference>& differences,
                                             const std::string& list) {
    for (const ImageDifference& difference : differences) {
        if (difference.kind == ImageDifference::Kind::Channel && difference.list == list) {
            return difference.caption;
        }
    }
    return std::nullopt;
}

// What the pre-write check calls the row: a channel left out, or one the write changes.
std::optional<std::string> PreWriteCaption(const PreWriteReport& report, const std::string& list) {
    for (const PreWriteReport::Dropped& channel : report.dropped) {
        if (channel.list == list) {
            return channel.caption;
        }
    }
    return DifferenceCaption(report.otherChanges, list);
}

// The spoken row up to its first comma ("Memory 203, in use, …").
std::string SpokenCaption(const clsRig_Master& master, std::int16_t slot, std::int16_t row) {
    const std::string spoken = SpokenText::Row(master, {slot, row});
    return spoken.substr(0, spoken.find(','));
}

TEST(RowCaptionTest, EveryPlaceNamesARowWithItsOneCaption) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.row));
        const std::int16_t slot = SlotOf(c.list);
        ASSERT_GE(slot, 0);
        auto before = MasterWith(kPlan, {});
        auto after = MasterWith(
            kPlan, {"edit " + std::string(c.list) + " " + std::to_string(c.row) + " " + c.edit});

        EXPECT_EQ((ChannelRef{slot, c.row}.Caption()), c.caption);
        EXPECT_EQ(SpokenCaption(*after, slot, c.row), c.caption);
        EXPECT_EQ(DifferenceCaption(ImageComparison::Compare(*before, *after), c.list), c.caption)
            << "diff and Compare With";
        EXPECT_EQ(DifferenceCaption(ImageComparison::CompareImages(
                                        *before, before->Radio().eepImage, after->Radio().eepImage),
                                    c.list),
                  c.caption)
            << "the verify list";
        EXPECT_EQ(PreWriteCaption(PreWriteCheck::Run(*after), c.list), c.caption)
            << "the list before a write";
    }
}

// Bank rows are named by the import (a bank slot given twice) and spoken; memory rows by the
// import too (a Location given twice).
TEST(RowCaptionTest, TheCsvImportNamesMemoryAndBankRowsWithTheirCaptions) {
    const struct {
        const char* list;
        std::int16_t row;
        const char* caption;
        const char* rows; // two rows of a CSV file that give the same channel or bank slot
    } cases[] = {
        {"mem-0", 5, "Memory 005", "5,A,145.1,,\n5,B,145.2,,\n"},
        {"mem-4", 99, "Memory 499", "499,A,145.1,,\n499,B,145.2,,\n"},
        {"bank-A", 0, "Bank A 00", "1,A,145.1,A,0\n2,B,145.2,A,0\n"},
        {"bank-Y", 99, "Bank Y 99", "1,A,145.1,Y,99\n2,B,145.2,Y,99\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        auto master = MasterWith(kPlan, {});
        const std::int16_t slot = SlotOf(c.list);
        ASSERT_GE(slot, 0);
        const ChannelCsvImportPlan plan = ChannelCsvImport::Plan(
            *master, std::string("Location,Name,Frequency,Bank,BankCh\n") + c.rows, {});

        EXPECT_EQ((ChannelRef{slot, c.row}.Caption()), c.caption);
        EXPECT_EQ(SpokenCaption(*master, slot, c.row), c.caption);
        ASSERT_EQ(plan.errors.size(), 1u);
        EXPECT_EQ(plan.errors[0].reason.rfind(std::string(c.caption) + " is already given by", 0),
                  0u)
            << plan.errors[0].reason;
    }
}

} // namespace
