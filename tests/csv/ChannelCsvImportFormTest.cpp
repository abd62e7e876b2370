// SPDX-License-Identifier: GPL-3.0-or-later
// The window's import question as a plain model: each choice plans the import again.
#include "csv/ChannelCsvImportForm.h"
#include "CsvFixture.h"

#include <gtest/gtest.h>

namespace {

using Placement = ChannelCsvImportForm::Placement;

// Both rows give Location 0 and the second gives Duplex "off", so the placement choice and the
// off-as-simplex choice change which rows the plan keeps.
const std::string kList =
    CsvLines({"Location,Name,Frequency,Duplex", "0,AAA,145.1,", "0,BBB,145.2,off"});

TEST(ChannelCsvImportForm, EachChoicePlansTheImportAgain) {
    const auto master = FactoryMaster(1); // channels 0-2 in use
    // The selected memory channel, 20, is what the "from the selected channel" caption shows and
    // where Placement::From starts.
    ChannelCsvImportForm form(*master, kList, std::int16_t{20});
    EXPECT_EQ(form.placement(), Placement::ByLocation);
    EXPECT_EQ(form.fromSelectedCaption(), "From the selected channel on (20)");
    ASSERT_EQ(form.plan().rows.size(), 1u);
    EXPECT_EQ(form.plan().errors.size(), 1u); // "off" in the 2 m band
    EXPECT_EQ(form.summaryText().substr(form.summaryText().rfind("\n\n")),
              "\n\nImport the good rows and skip the others ?\n");
    EXPECT_EQ(ChannelCsvImportForm::DoneText(form.plan(), "list.csv"),
              "Imported 1 channel from list.csv, 1 row skipped.");

    // Each setter plans the import again, so plan() reflects both choices at once: the rows go to
    // 20 and 21 whatever their Location, and "off" turns from an error into a warning.
    form.setPlacement(Placement::From);
    form.setOffAsSimplex(true);
    ASSERT_EQ(form.plan().rows.size(), 2u);
    EXPECT_EQ(form.plan().rows[0].channel, 20);
    EXPECT_EQ(form.plan().rows[1].channel, 21);
    EXPECT_TRUE(form.plan().errors.empty());
    EXPECT_EQ(form.summaryText().substr(form.summaryText().rfind("\n\n")),
              "\n\nImport these channels ?\n");
    EXPECT_EQ(ChannelCsvImportForm::DoneText(form.plan(), "list.csv"),
              "Imported 2 channels from list.csv, 1 warning."); // "off" stored as simplex

    // Channels 0 to 2 are in use, so Append places the two rows into the first free channels, 3
    // and 4.
    form.setPlacement(Placement::Append);
    EXPECT_EQ(form.plan().rows[0].channel, 3);
    EXPECT_EQ(form.plan().rows[1].channel, 4);
}

TEST(ChannelCsvImportForm, FromTheSelectedRowNeedsASelectedMemoryChannel) {
    const auto master = FactoryMaster(15);
    // With no selected channel the From choice is not offered; setPlacement(From) leaves the
    // placement at ByLocation, and the caption shows no number.
    ChannelCsvImportForm form(*master, kList, std::nullopt);
    EXPECT_FALSE(form.fromSelectedOffered());
    form.setPlacement(Placement::From);
    EXPECT_EQ(form.placement(), Placement::ByLocation);
    EXPECT_EQ(form.fromSelectedCaption(), "From the selected channel on");
}

TEST(ChannelCsvImportForm, SaysWhenNothingCanBeImported) {
    const auto master = FactoryMaster(15);
    // Location 700 lies outside 0 to 499, so nothing can be placed by Location; Append ignores the
    // cell and finds a free channel, which makes canImport true.
    ChannelCsvImportForm form(*master, CsvLines({"Location,Name,Frequency", "700,A,145.5"}),
                              std::nullopt);
    EXPECT_FALSE(form.canImport());
    EXPECT_EQ(form.summaryText().substr(form.summaryText().rfind("\n\n")),
              "\n\nNothing can be imported this way.\n");
    form.setPlacement(Placement::Append);
    EXPECT_TRUE(form.canImport());
}

// The window's summary speaks of the dialog's own choices; the command line's options mean
// nothing there.
TEST(ChannelCsvImportForm, ReasonsNameTheDialogsChoicesNotCommandLineOptions) {
    const auto master = FactoryMaster(1);
    // Each of the first three rows fails in its own way, a bad Location, "off" where the radio
    // transmits, and a frequency outside the band plan, and row 3 is good. Every reason must point
    // to a control of the dialog.
    ChannelCsvImportForm form(*master,
                              CsvLines({"Location,Name,Frequency,Duplex", "x,A,145.5,",
                                        "1,B,145.5,off", "2,C,162.4,", "3,D,145.6,"}),
                              std::nullopt);
    const std::string summary = form.summaryText();
    // Command-line options such as "--append" must not appear anywhere in the dialog's summary.
    EXPECT_EQ(summary.find("--"), std::string::npos) << summary;
    EXPECT_EQ(IssueTexts(form.plan().errors),
              (std::vector<std::string>{
                  "line 2: Location \"x\" is not a memory channel 0-499; write 0-499, or choose "
                  "\"Into the free channels\" to place the rows into free channels",
                  "line 3: Duplex \"off\" (transmit inhibited) cannot be stored: this radio "
                  "transmits on 145.500000 MHz; tick \"Store Duplex \"off\" as simplex also where "
                  "the radio transmits\" or leave the row out",
                  "line 4: this radio cannot store 162.400000 MHz: it is outside the band plan of "
                  "radio version 1 (expanded receive off) taken from the program's settings; "
                  "leave the row out"}));
    EXPECT_EQ(summary.substr(summary.rfind("\n\n")),
              "\n\nImport the good rows and skip the others ?\n");
}

} // namespace
