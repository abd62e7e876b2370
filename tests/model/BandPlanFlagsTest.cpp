// SPDX-License-Identifier: GPL-3.0-or-later
// The values a band plan is computed from, and how two of them differ in words.
#include "model/BandPlanFlags.h"

#include "channel/clsRig_Matrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each differing value gives one sentence that states the radio's value before the document's, and
// the sentences are joined by one space. Switches read ON or OFF, and the version reads as a
// number. Identical flags give an empty string.
TEST(BandPlanFlagsTest, DifferenceNamesEachValueThatDiffersRadioFirst) {
    const BandPlanFlags plain{.version = 1};
    const struct {
        BandPlanFlags radio;
        BandPlanFlags document;
        std::string text;
    } cases[] = {
        {plain, plain, ""},
        {plain,
         {.version = 1, .expOn = 1},
         "The radio reports expanded receive OFF; this document was made for ON."},
        {{.version = 1, .cellularNg = 1, .txInh220 = 1},
         plain,
         "The radio reports cellular band blocked ON; this document was made for OFF. The radio "
         "reports 220 MHz transmit inhibit ON; this document was made for OFF."},
        {{.version = 5, .txInh50 = 1},
         plain,
         "The radio reports version 5; this document was made for version 1. The radio reports "
         "50 MHz transmit inhibit ON; this document was made for OFF."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BandPlanFlags::Difference(c.radio, c.document), c.text);
    }
}

// ApplyTo and Of must round-trip every field. A default matrix reads back as default flags,
// version included.
TEST(BandPlanFlagsTest, EveryValueGoesIntoTheMatrixAndComesBack) {
    const BandPlanFlags flags{
        .version = 7, .expOn = 1, .cellularNg = 1, .txInh50 = 1, .txInh220 = 1};
    clsRig_Matrix matrix;
    flags.ApplyTo(matrix);
    EXPECT_EQ(BandPlanFlags::Of(matrix), flags);
    EXPECT_EQ(BandPlanFlags::Of(clsRig_Matrix()), BandPlanFlags{});
}

} // namespace
