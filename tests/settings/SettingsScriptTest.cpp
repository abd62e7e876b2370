// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Control = CommonSettingsForm::Control;

// Flag 9 is cleared, so "SEL 800M" is not a Memory Scan value here.
constexpr CommonSettingsForm::UsableBands kBands = {true, true, true, true, true,
                                                    true, true, true, true, false};

// The members are built in declaration order, so the image and both records exist before the forms
// and the script. The constructor body then loads both forms.
struct Forms {
    explicit Forms(std::int16_t version) : common(version, kBands) {
        common.Load(record);
        dtmf.Load(dtmfRecord);
    }
    clsZazEeprom image;
    clsRig_Common record{image};
    clsRig_DTMF dtmfRecord{image};
    CommonSettingsForm common;
    DtmfForm dtmf;
    SettingsScript script{common, dtmf};
};

// Accepted assignments and the control each one sets.
TEST(SettingsScriptAssign, LabelsAndPropertyNamesSetTheirControl) {
    struct Case {
        std::int16_t version;
        std::string assignment;
        Control control;
        int selection;
    };
    // Labels and values match case-insensitively and ignore spaces ("5sec" matches "5 sec").
    // Property names such as SCANRESUME_PURE are also accepted. "hold" is entry 6. Memory Scan
    // entry 10 (band 8) is "SEL 440M" at version 5 and "SEL 430M" at version 0.
    // OpeningMessage_Pure names the check box, not the text.
    const Case cases[] = {
        {0, "Scan Resume=5 sec", Control::ScanResume, 5},
        {0, "scan resume=5sec", Control::ScanResume, 5},
        {0, "SCANRESUME_PURE=hold", Control::ScanResume, 6},
        {5, "Auto Repeater=Duplex & Tone", Control::AutoRepeater, 2},
        {5, "AutoRptUsa_Pure=duplex only", Control::AutoRepeater, 1},
        {9, "AutoRptJpn_Pure=ON", Control::AutoRepeater, 1},
        {5, "Memory Scan=SEL 440M", Control::MemoryScan, 10},
        {0, "Memory Scan=SEL 430M", Control::MemoryScan, 10},
        {5, "WX Ch=WX-03", Control::WxCh, 2},
        {0, "Busy LED=on", Control::BusyLed, 1},
        {0, "OpeningMessage_Pure=ON", Control::OpeningMessageShown, 1},
        {0, "QM-12B Function=Normal 2", Control::MicFunction, 2},
    };
    for (const Case& c : cases) {
        Forms forms(c.version);
        ASSERT_TRUE(forms.script.Assign(c.assignment))
            << c.assignment << ": " << forms.script.error();
        EXPECT_EQ(forms.common.Selection(c.control), c.selection) << c.assignment;
        // An accepted form setting marks only the common form as assigned.
        EXPECT_TRUE(forms.script.CommonAssigned());
        EXPECT_FALSE(forms.script.DtmfAssigned());
    }
}

TEST(SettingsScriptAssign, TextBoxesAndDtmf) {
    Forms forms(0);
    ASSERT_TRUE(forms.script.Assign("Opening Message=hi"));
    ASSERT_TRUE(forms.script.Assign("comment=Club radio 7"));
    // "d3" matches option "D3", which is index 4, since "D9" is index 10.
    ASSERT_TRUE(forms.script.Assign("Channel Selection=d3"));
    ASSERT_TRUE(forms.script.Assign("Speed=300msec"));
    // Digits returns the stored form, so * and # read back as E and F and the letters upper-cased.
    ASSERT_TRUE(forms.script.Assign("D9=12*#ab"));
    ASSERT_TRUE(forms.script.Assign("D0="));
    // Lengths count characters: six two-byte letters fit the opening message.
    ASSERT_TRUE(forms.script.Assign("Opening Message=\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C"));
    EXPECT_EQ(forms.common.Text(Control::OpeningMessage), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C");
    ASSERT_TRUE(forms.script.Assign("Opening Message=hi"));
    EXPECT_EQ(forms.common.Text(Control::OpeningMessage), "hi");
    // Setting the text leaves the Opening Message check box alone.
    EXPECT_EQ(forms.common.Selection(Control::OpeningMessageShown), 0); // the check box apart
    EXPECT_EQ(forms.common.Text(Control::Comment), "Club radio 7");
    EXPECT_EQ(forms.dtmf.SelectCh(), 4);
    EXPECT_EQ(forms.dtmf.Speed(), 2);
    EXPECT_EQ(forms.dtmf.Digits(9), "12EFAB");
    EXPECT_EQ(forms.dtmf.Digits(0), "");
    EXPECT_TRUE(forms.script.DtmfAssigned());
}

// Refusals leave the forms as they were and say why.
TEST(SettingsScriptAssign, RefusesUnknownHiddenAndBadValues) {
    struct Case {
        std::int16_t version;
        std::string assignment;
        std::string reasonPart;
    };
    // D0-D9 are the only memory labels. A refused value's message lists the values the setting
    // accepts. AutoRptUsa is hidden at version 0 and AutoRptJpn at version 5. Version 3 hides Auto
    // Repeater entirely. The "Ü" row is 8 bytes but 7 characters. Unlike the form's boxes, the
    // script refuses over-long text and stray characters instead of cutting or dropping them.
    const Case cases[] = {
        {0, "Scan Resume", "is not LABEL=VALUE"},
        {0, "Volume=3", "no setting is labelled \"Volume\""},
        {0, "D10=1", "no setting is labelled \"D10\""},
        {0, "Scan Resume=7 sec", "\"7 sec\" is not a value of \"Scan Resume\"; it takes: 0 sec"},
        {0, "WX Alert=ON", "\"WX Alert\" is not a setting of band-plan version 0"},
        {0, "AutoRptUsa_Pure=OFF", "is not a setting of band-plan version 0"},
        {5, "AutoRptJpn_Pure=OFF", "is not a setting of band-plan version 5"},
        {3, "Auto Repeater=ON", "is not a setting of band-plan version 3"},
        {0, "Memory Scan=SEL 440M", "is not a value of \"Memory Scan\""},
        {0, "Memory Scan=SEL 800M", "is not a value of \"Memory Scan\""}, // band 9 missing
        {0, "Busy LED=yes", "\"Busy LED\" takes ON or OFF"},
        {0, "Opening Message=HELLO!!", "takes at most 6 characters, not 7"},
        {0, "Opening Message=\xC3\x9C" "ber CQ", "takes at most 6 characters, not 7"},
        {0, "Comment=seventeen chars!!", "takes at most 16 characters"},
        {0, "D2=12-34", "is not a DTMF number for \"D2\""},
        {0, "D2=12345678901234567", "takes at most 16 digits"},
        {0, "Speed=150msec", "is not a value of \"Speed\""},
    };
    for (const Case& c : cases) {
        Forms forms(c.version);
        // Copy of the form taken before the refused assignment, to check that no selection
        // changed.
        const CommonSettingsForm before = forms.common;
        const std::string digitsBefore = forms.dtmf.Digits(2);
        EXPECT_FALSE(forms.script.Assign(c.assignment)) << c.assignment;
        EXPECT_NE(forms.script.error().find(c.reasonPart), std::string::npos)
            << c.assignment << ": " << forms.script.error();
        EXPECT_FALSE(forms.script.CommonAssigned() || forms.script.DtmfAssigned());
        for (const CommonSettingsForm::Field& field : CommonSettingsForm::Fields()) {
            EXPECT_EQ(forms.common.Selection(field.control), before.Selection(field.control));
        }
        EXPECT_EQ(forms.dtmf.Digits(2), digitsBefore);
    }
}

// Every listed line, given back as LABEL=VALUE, is accepted; hidden settings are not listed.
TEST(SettingsScriptList, ListedLinesAssignBack) {
    for (const std::int16_t version : {0, 5, 3}) {
        Forms forms(version);
        forms.record.setOpeningMessage("cq");
        // Reloaded so the form shows the record's stored text, which is upper-cased and padded to
        // "CQ    ".
        forms.common.Load(forms.record);
        // Set on the form only, not applied. Its appearing in the list shows List reads the forms,
        // not the record.
        forms.dtmf.setDigits(1, "5#");
        bool listsWeather = false;
        for (const SettingsScript::Row& row : forms.script.List()) {
            listsWeather = listsWeather || row.label == "WX Alert";
            EXPECT_TRUE(forms.script.Assign(row.label + "=" + row.value))
                << row.label << "=" << row.value << ": " << forms.script.error();
            if (row.label == "D1") {
                EXPECT_EQ(row.value, "5#");
            }
            if (row.label == "Opening Message") {
                EXPECT_EQ(row.value, "CQ    ");
            }
        }
        // WX Alert is listed only at version 5, where the weather settings are shown.
        EXPECT_EQ(listsWeather, version == 5) << version;
    }
}

} // namespace
