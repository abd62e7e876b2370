// SPDX-License-Identifier: GPL-3.0-or-later
// What a write would leave out or change, found before anything is sent.
#include "compare/PreWriteCheck.h"

#include "EditedMaster.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// version picks the band plan that MasterWith builds. expected holds the report's lines in order,
// and an empty list means nothing is dropped or changed.
struct DroppedCase {
    const char* what;
    std::int16_t version;
    std::vector<std::string> edits;
    std::vector<std::string> expected; // the report's lines
};

class PreWriteCheckDroppedTest : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(PreWriteCheckDroppedTest, ListsEveryChannelTheWriteEmptiesOrChanges) {
    const DroppedCase& c = GetParam();
    auto master = MasterWith(c.version, c.edits);
    // A copy of the image taken before the check, used to prove that Run leaves the document's
    // image unchanged.
    const clsZazEeprom before = master->Radio().eepImage;

    const PreWriteReport report = PreWriteCheck::Run(*master);

    EXPECT_EQ(report.Lines(), c.expected);
    EXPECT_TRUE(master->Radio().eepImage.IsSameAs(before)) << "the check changed the document";
}

// The suffix of every dropped-channel line for version 1.
const std::string kV1 = "outside this radio's bands for version 1";

INSTANTIATE_TEST_SUITE_P(
    Lists, PreWriteCheckDroppedTest,
    ::testing::Values(
        DroppedCase{"nothing out of band", 1, {"edit mem-0 3 freq=145.5"}, {}},
        DroppedCase{"a memory channel",
                    1,
                    {"edit mem-1 4 freq=147.0"},
                    {"Memory 104: 147.000000 MHz, " + kV1}},
        DroppedCase{
            "the same frequency is legal for version 0", 0, {"edit mem-1 4 freq=147.0"}, {}},
        // A VFO is not emptied: the write sends its band's starting frequency instead.
        DroppedCase{"a VFO changes",
                    1,
                    {"edit vfo-b 5 freq=147.0"},
                    {"VFO B 05 Frequency: 147.000000( ! ) -> 145.000000"}},
        // Call 04 is left out; VFO B 04, the same number in another list, still changes.
        DroppedCase{"a dropped channel hides no other list's row of its number",
                    1,
                    {"edit call 4 freq=147.0", "edit vfo-b 4 freq=147.0"},
                    {"Call 04: 147.000000 MHz, " + kV1,
                     "VFO B 04 Frequency: 147.000000( ! ) -> 118.000000"}},
        DroppedCase{"several lists, in list order",
                    3,
                    {"edit mem-4 99 freq=440.0", "edit mem-0 7 freq=430.0",
                     "edit mem-0 8 freq=435.0", "edit call 1 freq=441.0",
                     "edit scan-edge 2 freq=200.0"},
                    {"Memory 007: 430.000000 MHz, outside this radio's bands for version 3",
                     "Memory 499: 440.000000 MHz, outside this radio's bands for version 3",
                     "Program scan edge 01A: 200.000000 MHz, outside this radio's bands for "
                     "version 3",
                     "Call 01: 441.000000 MHz, outside this radio's bands for version 3"}}),
    [](const auto& info) {
        // Replaces every non-alphanumeric character so each description is a valid gtest parameter
        // name.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The question counts the channels and says where they stay: the user's file, or the document
// when it was never saved.
TEST(PreWriteCheckTest, QuestionTextCountsTheChannelsAndSaysWhereTheyStay) {
    // Memory 000 is listed before Memory 104, although it was edited second.
    auto master = MasterWith(1, {"edit mem-1 4 freq=147.0", "edit mem-0 0 freq=148.0"});
    PreWriteReport report = PreWriteCheck::Run(*master);
    const std::string list =
        "\r\nMemory 000: 148.000000 MHz, " + kV1 + "\r\nMemory 104: 147.000000 MHz, " + kV1;
    ImageDifference change;
    change.kind = ImageDifference::Kind::Setting;
    change.field = "Beep";
    change.oldText = "ON";
    change.newText = "OFF";
    // A copy cut down to its first dropped channel (Memory 000, as the expected text shows) plus
    // one setting change. It checks the singular wording and the second paragraph about changes.
    PreWriteReport one = report;
    one.dropped.resize(1);
    one.otherChanges = {change};

    // A non-empty path means the channels stay in the user's file. An empty path means the
    // document was never saved.
    EXPECT_EQ(PreWriteCheck::KeptInFor("club.kln"), PreWriteCheck::KeptIn::File);
    EXPECT_EQ(PreWriteCheck::KeptInFor(""), PreWriteCheck::KeptIn::Document);
    EXPECT_EQ(PreWriteCheck::QuestionText(report, PreWriteCheck::KeptIn::File),
              "2 channels cannot be stored by this radio and will not be written (they stay in "
              "your file):" + list);
    EXPECT_EQ(PreWriteCheck::QuestionText(report, PreWriteCheck::KeptIn::Document),
              "2 channels cannot be stored by this radio and will not be written (they stay in "
              "the document):" + list);
    EXPECT_EQ(PreWriteCheck::QuestionText(one, PreWriteCheck::KeptIn::Document),
              "1 channel cannot be stored by this radio and will not be written (it stays in the "
              "document):\r\nMemory 000: 148.000000 MHz, " + kV1 +
                  "\r\n\r\nThe radio will be written with these changes (the document keeps its "
                  "values):\r\n" + change.Text());
    // With KeptIn::File, both the dropped-channel sentence and the changes sentence name the
    // user's file.
    EXPECT_NE(PreWriteCheck::QuestionText(one, PreWriteCheck::KeptIn::File)
                  .find("(it stays in your file):"),
              std::string::npos);
    EXPECT_NE(PreWriteCheck::QuestionText(one, PreWriteCheck::KeptIn::File)
                  .find("(your file keeps its values):"),
              std::string::npos);
}

TEST(PreWriteCheckTest, ADocumentTheRadioTakesAsItIsAsksNothing) {
    // Both channels are in band for version 1, so the write would send everything as the document
    // holds it.
    auto master = MasterWith(1, {"edit mem-0 3 freq=145.5 name=club", "edit mem-1 0 freq=435.0"});

    const PreWriteReport report = PreWriteCheck::Run(*master);

    // On failure the question text is printed, showing what the check found.
    EXPECT_TRUE(report.Empty()) << PreWriteCheck::QuestionText(report, PreWriteCheck::KeptIn::File);
    // An empty report gives an empty question, so there is nothing to ask.
    EXPECT_EQ(PreWriteCheck::QuestionText(report, PreWriteCheck::KeptIn::File), "");
}

} // namespace
