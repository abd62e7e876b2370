// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CommonSettingsForm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Control = CommonSettingsForm::Control;
using Item = clsRig_Common::Item;
using Strings = std::vector<std::string>;

// Ten usable-band flags, all set. Loaded uses this by default, so every band's Memory Scan entry
// is offered.
constexpr CommonSettingsForm::UsableBands kAllBands = {true, true, true, true, true,
                                                       true, true, true, true, true};

// The image is declared before the record, so it is built first and the record is built over it.
// The record's setters change the image, and the byte-compare test depends on that.
class CommonForm : public ::testing::Test {
protected:
    clsZazEeprom image;
    clsRig_Common record{image};

    // Each call builds a new form and reads the record as it is now. Tests therefore set the
    // record first and load after.
    CommonSettingsForm Loaded(std::int16_t version,
                              const CommonSettingsForm::UsableBands& bands = kAllBands) {
        CommonSettingsForm form(version, bands);
        form.Load(record);
        return form;
    }
};

// Auto Repeater and the weather settings by version: what is shown, what the list offers,
// where the selection comes from and where OK writes it.
TEST_F(CommonForm, VersionRulesForAutoRepeaterAndWeather) {
    // One row per band-plan version, giving what Load shows and what Apply writes back after the
    // Auto Repeater is set to 0.
    struct Case {
        std::int16_t version;
        Strings autoRepeater; // empty: hidden
        int loaded;           // Auto Repeater selection loaded from the record
        int jpnAfterOk, usaAfterOk;
        bool weather;
        int wxAlertAfterOk, wxChAfterOk;
    };
    // Versions 0 and 9 read and write the Jpn value: loaded 1, then Jpn becomes 0 and Usa stays 2.
    // Version 5 uses Usa instead: loaded 2, Usa becomes 0, Jpn stays 1. Version 3 hides the
    // control and writes neither value. Only version 5 shows the weather controls and keeps 1 and
    // 7. The others store 0 for both.
    const Case cases[] = {
        {0, {"OFF", "ON"}, 1, 0, 2, false, 0, 0},
        {9, {"OFF", "ON"}, 1, 0, 2, false, 0, 0},
        {5, {"OFF", "Duplex Only", "Duplex & Tone"}, 2, 1, 0, true, 1, 7},
        {3, {}, 0, 1, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        // The previous row's Apply changed these values, so each row starts from the same record.
        record.setAutoRptJpn_Pure(1);
        record.setAutoRptUsa_Pure(2);
        record.setWxAlert_Pure(1);
        record.setWxCh_Pure(7);
        CommonSettingsForm form = Loaded(c.version);
        EXPECT_EQ(form.Shown(Control::AutoRepeater), !c.autoRepeater.empty());
        EXPECT_EQ(form.Options(Control::AutoRepeater), c.autoRepeater);
        EXPECT_EQ(form.Selection(Control::AutoRepeater), c.loaded);
        EXPECT_EQ(form.Shown(Control::WxAlert), c.weather);
        EXPECT_EQ(form.Shown(Control::WxCh), c.weather);
        if (c.weather) {
            // The selection equals the stored channel value: stored 7 selects index 7.
            EXPECT_EQ(form.Options(Control::WxCh).back(), "WX-10");
            EXPECT_EQ(form.Selection(Control::WxCh), 7);
        }

        form.setSelection(Control::AutoRepeater, 0);
        form.Apply(record);
        EXPECT_EQ(record.AutoRptJpn_Pure(), c.jpnAfterOk);
        EXPECT_EQ(record.AutoRptUsa_Pure(), c.usaAfterOk);
        EXPECT_EQ(record.WxAlert_Pure(), c.wxAlertAfterOk);
        EXPECT_EQ(record.WxCh_Pure(), c.wxChAfterOk);
    }
}

// The Memory Scan list holds ALL, Bank and the bands the VFO offers; a stored band the list
// lacks shows ALL, and OK then stores 0.
TEST_F(CommonForm, MemoryScanListFollowsTheUsableBands) {
    // Only flags 5 and 8 are set. In the full list below these are "SEL 144M" and "SEL 430M", so
    // the band name follows the flag position.
    constexpr CommonSettingsForm::UsableBands kTwoBands = {false, false, false, false, false,
                                                           true,  false, false, true,  false};
    struct Case {
        std::int16_t version;
        CommonSettingsForm::UsableBands bands;
        std::int16_t stored;
        Strings options;
        int selected;
        int storedAfterOk;
    };
    // Stored values map as 0 = ALL, 1 = Bank, 2 + band index = that band. With two bands, stored 7
    // (band 5) is entry 2 and stored 10 (band 8) is entry 3. Stored 3 (band 1) is not offered, so
    // the list shows ALL and OK stores 0. Version 5 names band 8 "440M", version 0 names it
    // "430M".
    const Case cases[] = {
        {5, kTwoBands, 10, {"ALL", "Bank", "SEL 144M", "SEL 440M"}, 3, 10},
        {0, kTwoBands, 10, {"ALL", "Bank", "SEL 144M", "SEL 430M"}, 3, 10},
        {0, kTwoBands, 3, {"ALL", "Bank", "SEL 144M", "SEL 430M"}, 0, 0},
        {0, kTwoBands, 1, {"ALL", "Bank", "SEL 144M", "SEL 430M"}, 1, 1},
        {0, kTwoBands, 7, {"ALL", "Bank", "SEL 144M", "SEL 430M"}, 2, 7},
        {1,
         kAllBands,
         11,
         {"ALL", "Bank", "SEL BC", "SEL 5M", "SEL 50M", "SEL WFM", "SEL AIR", "SEL 144M",
          "SEL 220M", "SEL 300M", "SEL 430M", "SEL 800M"},
         11,
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + ", stored " +
                     std::to_string(c.stored));
        record.setMemoryScan_Pure(c.stored);
        CommonSettingsForm form = Loaded(c.version, c.bands);
        EXPECT_EQ(form.Options(Control::MemoryScan), c.options);
        EXPECT_EQ(form.Selection(Control::MemoryScan), c.selected);
        form.Apply(record);
        EXPECT_EQ(record.MemoryScan_Pure(), c.storedAfterOk);
    }
}

// A Memory Scan list with no selection stores ALL (0), whatever value was loaded.
TEST_F(CommonForm, MemoryScanWithoutSelectionStoresAll) {
    record.setMemoryScan_Pure(5);
    CommonSettingsForm form = Loaded(0);
    form.setSelection(Control::MemoryScan, -1);
    form.Apply(record);
    EXPECT_EQ(record.MemoryScan_Pure(), 0);
}

// With Light Position "LCD" the colour is stored as 0 ("Green") whatever is selected.
TEST_F(CommonForm, LcdLightPositionForcesGreen) {
    // Position 0 (LCD) stores colour 0 for any selected colour. Other positions store the selected
    // colour unchanged.
    struct Case {
        int position, colour, storedColour;
    };
    const Case cases[] = {{0, 2, 0}, {0, 1, 0}, {1, 2, 2}, {2, 1, 1}};
    for (const Case& c : cases) {
        CommonSettingsForm form = Loaded(0);
        form.setSelection(Control::LightPosition, c.position);
        form.setSelection(Control::BacklightColor, c.colour);
        form.Apply(record);
        EXPECT_EQ(record.LightPosition_Pure(), c.position);
        EXPECT_EQ(record.BacklightColor_Pure(), c.storedColour) << c.position << " " << c.colour;
    }
}

// The record upper-cases the opening message and pads it to 6 characters. It cuts the comment to
// its first 16 characters.
TEST_F(CommonForm, TextBoxesStoreThroughTheRecordsConversion) {
    CommonSettingsForm form = Loaded(0);
    form.setText(Control::OpeningMessage, "hi");
    form.setText(Control::Comment, "club net 2026 - spare text");
    form.Apply(record);
    EXPECT_EQ(record.OpeningMessage(), "HI    ");
    EXPECT_EQ(record.Comment(), "club net 2026 - ");

    record.setComment("abc");
    // Only the comment changed in the record. The opening message written above is read back as
    // stored.
    const CommonSettingsForm again = Loaded(0);
    EXPECT_EQ(again.Text(Control::OpeningMessage), "HI    "); // shown with its spaces
    EXPECT_EQ(again.Text(Control::Comment), "abc");           // trailing spaces removed

    // The boxes keep characters, not bytes: 16 two-byte letters fit the comment.
    const std::string polish = "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87";    // żółć
    // Four copies of a four-letter word are 16 characters; the "!!" past that limit is cut. The
    // opening message has 7 characters, so its last character is dropped.
    form.setText(Control::Comment, polish + polish + polish + polish + "!!");
    form.setText(Control::OpeningMessage, "\xC3\xA9t\xC3\xA9 73!"); // été 73!
    EXPECT_EQ(form.Text(Control::Comment), polish + polish + polish + polish);
    EXPECT_EQ(form.Text(Control::OpeningMessage), "\xC3\xA9t\xC3\xA9 73");
    // Going by the expected values, the record's conversion turns accented letters into plain
    // ASCII letters, and upper-cases only the opening message.
    form.Apply(record);
    EXPECT_EQ(record.Comment(), "zolczolczolczolc");
    EXPECT_EQ(record.OpeningMessage(), "ETE 73");
}

// A list without a selection (-1) stores 0 through the record's clamp.
TEST_F(CommonForm, MissingSelectionStoresZero) {
    // Stored 4 loads as a real selection, so a 0 afterwards can only come from the -1.
    record.setScanResume_Pure(4);
    CommonSettingsForm form = Loaded(0);
    form.setSelection(Control::ScanResume, -1);
    form.Apply(record);
    EXPECT_EQ(record.ScanResume_Pure(), 0);
}

// Each record setting belongs to exactly one control, so no setting is written twice or lost.
TEST(CommonFormFields, EverySettingHasOneControl) {
    // For each version, counts which record item each non-text control writes through ItemOf.
    for (const std::int16_t version : {0, 5}) {
        const CommonSettingsForm form(version, kAllBands);
        std::map<Item, int> uses;
        for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
            if (field.kind != CommonSettingsForm::Kind::Text) {
                ++uses[form.ItemOf(field.control)];
            }
        }
        // The Auto Repeater control maps to one item per version: Usa at version 5, Jpn otherwise.
        // The other item has no control, so exactly one item is left over.
        const Item other = version == 5 ? Item::AutoRptJpn : Item::AutoRptUsa;
        EXPECT_EQ(uses.size(), static_cast<std::size_t>(clsRig_Common::kItemCount - 1));
        EXPECT_EQ(uses.count(other), 0U);
        for (const auto& [item, count] : uses) {
            EXPECT_EQ(count, 1) << clsRig_Common::Label(item);
        }
    }
}

// Every control goes to its setting and back: distinct values in, the same values out.
TEST_F(CommonForm, EveryControlRoundTripsThroughTheRecord) {
    CommonSettingsForm form = Loaded(5);
    // Position 0 would force the colour to 0 and break the colour's round trip.
    form.setSelection(Control::LightPosition, 1); // not LCD, so the colour is kept
    int n = 0;
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        if (field.kind == CommonSettingsForm::Kind::List &&
            field.control != Control::LightPosition) {
            const int count = static_cast<int>(form.Options(field.control).size());
            // Picks (n % (count - 1)) + 1, which lies in 1..count-1 and is never 0, so a value
            // read back as 0 would show a setting was not stored. For count 3, n = 0, 1, 2 gives
            // 1, 2, 1. Light Position is skipped so it keeps 1.
            form.setSelection(field.control, (n++ % (count - 1)) + 1);
        } else if (field.kind == CommonSettingsForm::Kind::Check) {
            form.setSelection(field.control, 1);
        }
    }
    form.Apply(record);
    const CommonSettingsForm reloaded = Loaded(5);
    for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
        // Compares every field, text boxes included, against what was set before Apply.
        EXPECT_EQ(reloaded.Selection(field.control), form.Selection(field.control)) << field.name;
    }
}

// Loading and storing unchanged settings writes the image it loaded, byte for byte.
TEST_F(CommonForm, OkWithoutChangesKeepsAConsistentImage) {
    // Fills the settings' bytes with alternating 0 and 1, so the loaded values are not all zero.
    for (std::int32_t a = 0x2C00; a < 0x2D40; ++a) {
        ASSERT_EQ(image.WriteByte(a, static_cast<std::uint8_t>(a % 2)), 0);
    }
    // Text, light position, weather channel and a band entry (9, band 7), each set to non-default
    // values before the copy is taken.
    record.setOpeningMessage("CQ");
    record.setComment("home");
    record.setLightPosition_Pure(1);
    record.setWxCh_Pure(4);
    record.setMemoryScan_Pure(9);
    const clsZazEeprom before = image;
    // Version 5 shows every control, so each setting is loaded and then written back unchanged.
    Loaded(5).Apply(record);
    EXPECT_TRUE(image.IsSameAs(before));
}

} // namespace
