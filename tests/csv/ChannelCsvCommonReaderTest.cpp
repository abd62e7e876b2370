// SPDX-License-Identifier: GPL-3.0-or-later
// Our export read by a reader that follows the common layout's column rules: every row is read,
// and each cell says what the channel holds.
#include "CommonLayoutReader.h"
#include "CsvFixture.h"
#include "base/TextTrim.h"
#include "channel/FreqText.h"
#include "csv/ChannelCsvExport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The step check below skips this stored TsNo value: kStep holds 13 entries, indices 0 to 12, so
// index 13 has no fixed step to compare the TStep cell with.
constexpr std::int16_t kAutoStep = 13;

// A frequency in hertz as the grid shows it: on the 8.33 kHz raster (a stored last digit of 3
// or 6) it is 3 or 7 Hz above ten times the stored value.
std::int64_t ShownHz(std::int32_t frequency) {
    // FreqText gives the padded text the grid shows, TextTrim::Left strips its leading padding,
    // and the common layout's six-decimal parser turns it into hertz; -1 stands for text that does
    // not parse.
    return CommonLayout::MhzSixDecimals(TextTrim::Left(FreqText::FromFrequency(frequency)))
        .value_or(-1);
}

void ExpectEveryRowRead(const clsRig_Master& master) {
    // The export is fed straight to the common-layout reader, which must keep CRLF line ends, drop
    // no line, and return exactly as many rows as the export says it wrote.
    const ChannelCsvExport::Result exported = ChannelCsvExport::Export(master, -1, false);
    const CommonLayout::File file = CommonLayout::Read(exported.text);
    EXPECT_TRUE(file.crlf);
    EXPECT_EQ(file.dropped, std::vector<std::string>{});
    ASSERT_EQ(static_cast<int>(file.rows.size()), exported.rows);
    // Each table maps a stored field number, used as an index, to the text the matching cell must
    // hold; for example, DupDir 1 must read "-" and ModeNo 3 must read "Auto".
    static const std::vector<std::string> kDuplex = {"", "-", "+"};
    static const std::vector<std::string> kTone = {"", "Tone", "TSQL", "DTCS"};
    static const std::vector<std::string> kPolarity = {"NN", "NR", "RN", "RR"};
    static const std::vector<std::string> kMode = {"FM", "WFM", "AM", "Auto"};
    static const std::vector<std::int64_t> kStep = {500,  625,  833,  900,  1000,  1250, 1500,
                                                    2000, 2500, 3000, 5000, 10000, 20000};
    static const std::vector<std::string> kSkip = {"", "S", "P"};
    for (const CommonLayout::Row& row : file.rows) {
        SCOPED_TRACE("memory channel " + std::to_string(row.location));
        const clsRig_Ch& ch =
            master.Channel(ChannelRef::Memory(static_cast<std::int16_t>(row.location)));
        // Widens the signed stored field to size_t so that it can index the vectors above.
        const auto at = [](std::int16_t index) { return static_cast<std::size_t>(index); };
        EXPECT_EQ(row.name, ch.Name());
        EXPECT_EQ(row.frequencyHz, ShownHz(ch.FreqOp_Pure()));
        EXPECT_EQ(row.duplex, kDuplex[at(ch.DupDir_Pure())]);
        EXPECT_EQ(row.offsetHz, ShownHz(ch.FreqDup_Pure()));
        EXPECT_EQ(row.tone, kTone[at(ch.ToneMode_Pure())]);
        EXPECT_EQ(row.rTone, CommonLayout::StandardTones()[at(ch.RptToneNo_Pure())]);
        EXPECT_EQ(row.cTone, CommonLayout::StandardTones()[at(ch.CtcssToneNo_Pure())]);
        EXPECT_EQ(row.dtcsCode, CommonLayout::StandardDtcsCodes()[at(ch.DtcsCodeNo_Pure())]);
        // The channel keeps one DTCS code, so the export writes it to both code columns.
        EXPECT_EQ(row.rxDtcsCode, row.dtcsCode);
        EXPECT_EQ(row.polarity, kPolarity[at(ch.DtcsMode_Pure())]);
        EXPECT_EQ(row.mode, kMode[at(ch.ModeNo_Pure())]);
        // Only channels with a fixed step have a TStep value to compare; the kAutoStep channel is
        // left out of this check.
        if (ch.TsNo_Pure() != kAutoStep) {
            EXPECT_EQ(row.stepHundredthsKhz, kStep[at(ch.TsNo_Pure())]);
        }
        EXPECT_EQ(row.skip, kSkip[at(ch.SkipM_Pure())]);
    }
}

TEST(ChannelCsvCommonReader, ReadsEveryRowOfTheDemoExport) {
    const auto master = FactoryMaster(1);
    // FileLoad returns 0 on success, and ReadFromEep decodes the loaded image into the channel
    // records that the export reads; requiring more than 10 rows keeps the check from passing on
    // an empty list.
    ASSERT_EQ(master->FileLoad(TESSARN_DEMO_IMAGE), 0);
    master->ReadFromEep();
    ASSERT_GT(ChannelCsvExport::Export(*master, -1, false).rows, 10);
    ExpectEveryRowRead(*master);
}

TEST(ChannelCsvCommonReader, ReadsEveryRowOfRandomImages) {
    // A fixed seed builds the same random images on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    for (const std::int16_t version : {0, 15}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const auto master = RandomMaster(version, random);
        ExpectEveryRowRead(*master);
    }
}

TEST(ChannelCsvCommonReader, DropsRowsAgainstTheRules) {
    const CommonLayout::File file = CommonLayout::Read(
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power\r\n"
        "1,A,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W\r\n"
        "2,B,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,\r\n"
        "3,C,145.5,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5\r\n"
        "4,D,145.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5,,5\r\n");
    EXPECT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.dropped,
              (std::vector<std::string>{"line 3: Power", "line 4: Frequency", "line 5: TStep"}));
}

} // namespace
