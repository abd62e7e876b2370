// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSettingsTables.h"

#include "settings/clsRig_Common.h"
#include "settings/clsRig_DTMF.h"

#include <array>
#include <string>

namespace PrintSettingsTables {
namespace {

// Row labels in print order; each is a setting's own label, except "Comment".
constexpr std::array<const char*, 42> kCommonLabels{"Scan Resume",
                                                    "Pause Scan",
                                                    "LCD Back Light",
                                                    "Beep Audio",
                                                    "Operation Beep",
                                                    "Busy LED",
                                                    "Dial Speedup",
                                                    "Auto Power-OFF",
                                                    "Power Save",
                                                    "Monitor",
                                                    "QM-12B Function",
                                                    "Auto Repeater",
                                                    "WX Alert",
                                                    "WX Ch",
                                                    "Expand 1",
                                                    "Light Position",
                                                    "Back Light Color",
                                                    "Auto Power-ON",
                                                    "Key Lock",
                                                    "LCD Contrast",
                                                    "Scan Stop Beep",
                                                    "Scan Stop Light",
                                                    "Band Edge Beep",
                                                    "PTT Lock",
                                                    "Opening Message",
                                                    "Expand 2",
                                                    "Time-Out Timer",
                                                    "Active Band",
                                                    "Morse Code Synthesizer",
                                                    "Key Speed",
                                                    "Busy Lockout",
                                                    "Split",
                                                    "FM Narrow",
                                                    "VFO Scan",
                                                    "Memory Scan",
                                                    "RF Power",
                                                    "Skip Scan",
                                                    "Dial Select",
                                                    "Memory Disp",
                                                    "RF Attenuator",
                                                    "Memory Name",
                                                    "Comment"};

// The only label not matched against clsRig_Common's items; its row takes the free-text comment
// instead.
constexpr const char* kCommentLabel = "Comment";

} // namespace

// Rows come from walking the fixed label list and, for each label, scanning every item for those
// whose own label equals it and which the band-plan version offers. A label that no offered item
// carries prints no row, so the row count depends on the version. A label whose text differs from
// clsRig_Common::Label drops its setting from the print-out without any error.
PrintTable CommonTable(const clsRig_Common& common, std::int16_t bandPlanVersion) {
    PrintTable table;
    table.title = "Common";
    // Both headings are empty, so HasHeadingRow is false and no heading row is printed; 2500 and
    // 3000 twips are 125 and 150 points.
    table.columns = {{"", 2500}, {"", 3000}};
    for (const char* label : kCommonLabels) {
        // The label is turned into a std::string so that its text is compared; comparing the two
        // const char* values directly would compare their addresses.
        if (std::string(label) == kCommentLabel) {
            table.rows.push_back({label, common.Comment()});
            continue;
        }
        // Two settings share the label "Auto Repeater": the version offers at most one.
        for (int i = 0; i < clsRig_Common::kItemCount; ++i) {
            const auto item = static_cast<clsRig_Common::Item>(i);
            if (clsRig_Common::Label(item) == label &&
                clsRig_Common::IsOffered(item, bandPlanVersion)) {
                // DisplayText gets the same version as IsOffered, so the value is worded as that
                // band plan shows it.
                table.rows.push_back({label, common.DisplayText(item, bandPlanVersion)});
            }
        }
    }
    return table;
}

// Unlike CommonTable, this reads the record as given; the caller must have loaded it from the
// image first.
PrintTable DtmfTable(const clsRig_DTMF& dtmf) {
    PrintTable table;
    table.title = "DTMF";
    // Both headings are empty, so this table also prints without a heading row; each column is
    // 2500 twips, or 125 points.
    table.columns = {{"", 2500}, {"", 2500}};
    // Labels are built from the index, so i = 3 gives "D3"; the number of rows is
    // clsRig_DTMF::kMemoryCount.
    for (std::int16_t i = 0; i < clsRig_DTMF::kMemoryCount; ++i) {
        table.rows.push_back({"D" + std::to_string(i), dtmf.DTMF_MR(i)});
    }
    // These two rows always follow the memories, in this order.
    table.rows.push_back({"Channel Selection", dtmf.SelectCh_String()});
    table.rows.push_back({"Speed", dtmf.Speed_String()});
    return table;
}

} // namespace PrintSettingsTables
