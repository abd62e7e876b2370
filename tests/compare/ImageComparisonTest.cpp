// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare/ImageComparison.h"

#include "base/MemoryMap.h"
#include "edit/EditScript.h"
#include "model/clsRig_Master.h"
#include "settings/clsRig_Common.h"
#include "settings/clsRig_DTMF.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A master of version 1 holding its factory image, with memory channels 7 and 105 in use.
std::unique_ptr<clsRig_Master> StartingMaster() {
    // Both the old and the new master of each case start from this image, so any difference comes
    // only from the case's change.
    auto master = std::make_unique<clsRig_Master>();
    master->MatrixObj().setMtxVerNo(1);
    master->Init_MakeInitial();
    EditScript script;
    for (const char* line : {"edit mem-0 7 freq=430.0", "edit mem-1 5 freq=145.5 name=club"}) {
        EXPECT_EQ(script.Run(*master, line).outcome, EditScript::Outcome::Done) << line;
    }
    // Stores the edited records into the image, so the starting image already contains channels 7
    // and 105.
    master->WriteToEep();
    return master;
}

// A failing ASSERT here returns only from Edit and leaves the test running. The failure is still
// reported.
void Edit(clsRig_Master& master, const std::string& line) {
    EditScript script;
    const EditScript::Result result = script.Run(master, line);
    ASSERT_EQ(result.outcome, EditScript::Outcome::Done) << line << ": " << result.message;
    // Writes the edit into the image, as StartingMaster does after its own edits.
    master.WriteToEep();
}

// Writes straight into the image, bypassing the records, so bytes that no field shows can be
// changed. A result of 0 means the write was accepted.
void Poke(clsRig_Master& master, std::int32_t address, std::uint8_t value) {
    ASSERT_EQ(master.Radio().eepImage.WriteByte(address, value), 0);
}

// Keeps the order Compare returns, so the expected lists also check the order.
std::vector<std::string> Texts(const std::vector<ImageDifference>& differences) {
    std::vector<std::string> texts;
    for (const ImageDifference& difference : differences) {
        texts.push_back(difference.Text());
    }
    return texts;
}

struct Case {
    const char* what;
    std::function<void(clsRig_Master&)> change;
    std::vector<std::string> expected;
};

class ImageComparisonTest : public ::testing::TestWithParam<Case> {};

// Only the new master gets the change. An empty expected list means identical masters must compare
// equal.
TEST_P(ImageComparisonTest, ListsWhatTheChangeMade) {
    auto oldMaster = StartingMaster();
    auto newMaster = StartingMaster();
    GetParam().change(*newMaster);
    EXPECT_EQ(Texts(ImageComparison::Compare(*oldMaster, *newMaster)), GetParam().expected);
}

const Case kCases[] = {
    {"nothing", [](clsRig_Master&) {}, {}},
    {"a channel put in use shows each field it gained",
     [](clsRig_Master& m) { Edit(m, "edit mem-4 99 freq=145.0 name=new"); },
     {"Memory 499 Frequency: (blank) -> 145.000000", "Memory 499 Dup: (blank) -> OFF",
      "Memory 499 Offset Freq.: (blank) -> 0.000000", "Memory 499 Name: (blank) -> NEW",
      "Memory 499 TS: (blank) -> 5k", "Memory 499 Tone: (blank) -> OFF",
      "Memory 499 RPT: (blank) -> 88.5", "Memory 499 CTCSS: (blank) -> 88.5",
      "Memory 499 DTCS: (blank) -> 023", "Memory 499 Polarity: (blank) -> BOTH N",
      "Memory 499 Bank: (blank) -> OFF", "Memory 499 Mode: (blank) -> FM"}},
    {"one channel field",
     [](clsRig_Master& m) { Edit(m, "edit mem-1 5 freq=146.0"); },
     {"Memory 105 Frequency: 145.500000 -> 146.000000"}},
    {"two channels in two lists, in list order",
     [](clsRig_Master& m) {
         // The edits go in in reverse list order; the expected lines still put the mem-0 list
         // before the mem-1 list.
         Edit(m, "edit mem-1 5 name=other");
         Edit(m, "edit mem-0 7 freq=433.0");
     },
     {"Memory 007 Frequency: 430.000000 -> 433.000000", "Memory 105 Name: CLUB -> OTHER"}},
    {"a VFO and a call channel, named as the grid names their rows",
     [](clsRig_Master& m) {
         // VFO B 04 moves from 118 to 125. The expected row is named "VFO B 04", not by a flat
         // index.
         Edit(m, "edit vfo-b 4 freq=125.0");
         Edit(m, "edit call 2 name=cq");
     },
     {"VFO B 04 Frequency: 118.000000 -> 125.000000", "Call 02 Name: (blank) -> CQ"}},
    {"a setting",
     [](clsRig_Master& m) { m.CommonObj().setValue(clsRig_Common::Item::KeyLock, 1); },
     {"Key Lock: Normal -> No SQL"}},
    {"a DTMF memory and the DTMF speed",
     [](clsRig_Master& m) {
         clsRig_DTMF& dtmf = m.DTMFObj();
         static_cast<void>(dtmf.Eeprom_Access());
         dtmf.setDTMF_MR(3, "1234");
         dtmf.setSpeed(1);
         // The expected lines list the speed before the memory, although the memory is set first.
         dtmf.setEeprom_Access(1);
     },
     {"DTMF Speed: 100msec -> 200msec", "DTMF memory 3: (blank) -> 1234"}},
    {"the comment",
     [](clsRig_Master& m) { Poke(m, MemoryMap::kComment, 'X'); },
     {"Comment: \"\" -> \"X\""}},
    {"a byte of a channel record whose fields all read the same",
     [](clsRig_Master& m) { Poke(m, MemoryMap::kMemoryRecords + 16 * 300 + 15, 0xFF); },
     {"bytes 12CF differ; no visible field changes"}},
    {"a byte outside every record",
     [](clsRig_Master& m) { Poke(m, 0x2B90, 0x5A); },
     {"bytes 2B90 differ; no visible field changes"}},
    {"adjacent bytes make one range, a gap starts another",
     [](clsRig_Master& m) {
         // 0x2B90 and 0x2B91 touch, so they form one range, "2B90-2B91". 0x2C50 is far away and
         // starts a second range.
         Poke(m, 0x2B90, 0x01);
         Poke(m, 0x2B91, 0x02);
         Poke(m, 0x2C50, 0x03);
     },
     {"bytes 2B90-2B91 differ; no visible field changes",
      "bytes 2C50 differ; no visible field changes"}},
    {"bytes one apart are two ranges",
     [](clsRig_Master& m) {
         // A single untouched byte at 0x2B91 is enough to split the bytes into two ranges.
         Poke(m, 0x2B90, 0x01);
         Poke(m, 0x2B92, 0x02);
     },
     {"bytes 2B90 differ; no visible field changes",
      "bytes 2B92 differ; no visible field changes"}},
};

INSTANTIATE_TEST_SUITE_P(Changes, ImageComparisonTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test parameter names may only hold letters, digits and underscores,
                             // so every other character becomes '_'.
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// A byte inside a blank memory channel: no field shows it, and encoding the channel again
// writes it back as it was, so a comparison of files loaded as documents never saw it.
constexpr std::int32_t kBlankChannelByte = MemoryMap::kMemoryRecords + 16 * 300 + 15;

// Files are compared as they stand, byte for byte: two files (tessarn-cli diff) and the
// document against a file (File > Compare With...).
TEST(ImageComparisonFiles, AByteNoFieldShowsStillDiffers) {
    TempFolder temp;
    auto master = StartingMaster();
    // The byte's value is kept so the check inside the block below can tell whether encoding again
    // restores it.
    const std::uint8_t original = master->Radio().eepImage.ReadByte(kBlankChannelByte);
    const std::string plain = temp.file("plain.kln");
    ASSERT_EQ(master->FileSave(plain), 0);
    // XOR with the non-zero 0x5A always changes the byte, whatever its value.
    Poke(*master, kBlankChannelByte, static_cast<std::uint8_t>(original ^ 0x5A));
    const std::string poked = temp.file("poked.kln");
    ASSERT_EQ(master->FileSave(poked), 0);
    auto document = StartingMaster();
    {
        // This checks the premise of the test. Loading the poked file as a document and encoding
        // it again must bring back the original byte; otherwise the byte would be visible anyway.
        auto hidden = StartingMaster();
        ASSERT_EQ(hidden->FileLoad(poked), 0);
        hidden->ReadFromEep();
        hidden->WriteToEep();
        ASSERT_EQ(hidden->Radio().eepImage.ReadByte(kBlankChannelByte), original)
            << "encoding again no longer hides the byte; pick another";
    }
    const std::vector<std::string> expected = {"bytes 12CF differ; no visible field changes"};

    clsZazEeprom oldImage;
    clsZazEeprom newImage;
    // Both files are loaded as raw images, not as documents, so the hidden byte survives and is
    // reported as a byte range.
    ASSERT_EQ(ImageComparison::LoadFileImage(*document, plain, oldImage), 0);
    ASSERT_EQ(ImageComparison::LoadFileImage(*document, poked, newImage), 0);
    EXPECT_EQ(Texts(ImageComparison::CompareImages(*document, oldImage, newImage)), expected);
    EXPECT_EQ(Texts(ImageComparison::CompareImages(*document, oldImage, oldImage)),
              std::vector<std::string>{});

    // Starts at -1 so the check below shows that CompareWithFile really set the code to 0.
    std::int16_t code = -1;
    // The document was built like plain.kln, so it differs from poked.kln only by the hidden byte
    // and matches plain.kln exactly.
    EXPECT_EQ(Texts(ImageComparison::CompareWithFile(*document, poked, code)), expected);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Texts(ImageComparison::CompareWithFile(*document, plain, code)),
              std::vector<std::string>{});
}

} // namespace
