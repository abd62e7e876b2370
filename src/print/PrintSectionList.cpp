// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSectionList.h"

#include "base/ChannelSlots.h"
#include "base/ShownText.h"
#include "print/PrintSelectionForm.h"

#include <cstddef>

namespace PrintSectionList {
namespace {

// Adds every section chosen in `more` to the selection.
void Merge(clsRig_Print& selection, const clsRig_Print& more) {
    // A logical OR field by field: a section ticked in either record stays ticked, nothing is
    // cleared, and the confirmation flag is left alone.
    const auto add = [](bool has, bool plus) { return has || plus; };
    selection.setPrintVfoA_Pure(add(selection.PrintVfoA_Pure(), more.PrintVfoA_Pure()));
    selection.setPrintVfoB_Pure(add(selection.PrintVfoB_Pure(), more.PrintVfoB_Pure()));
    selection.setPrintScanEdge_Pure(add(selection.PrintScanEdge_Pure(), more.PrintScanEdge_Pure()));
    selection.setPrintCall_Pure(add(selection.PrintCall_Pure(), more.PrintCall_Pure()));
    selection.setPrintTVCh_Pure(add(selection.PrintTVCh_Pure(), more.PrintTVCh_Pure()));
    selection.setPrintCommon_Pure(add(selection.PrintCommon_Pure(), more.PrintCommon_Pure()));
    selection.setPrintDTMF_Pure(add(selection.PrintDTMF_Pure(), more.PrintDTMF_Pure()));
    // The memory blocks and banks are merged one index at a time, over the counts clsRig_Print
    // declares.
    for (std::int16_t i = 0; i < clsRig_Print::kNumMemoryBlocks; ++i) {
        selection.setPrintMemory_Pure(i,
                                      add(selection.PrintMemory_Pure(i), more.PrintMemory_Pure(i)));
    }
    for (std::int16_t i = 0; i < clsRig_Print::kNumBanks; ++i) {
        selection.setPrintBankCh_Pure(i,
                                      add(selection.PrintBankCh_Pure(i), more.PrintBankCh_Pure(i)));
    }
}

// Applies one name, in any letter case, to the selection; false when the name is unknown.
bool Apply(const std::string& name, clsRig_Print& selection) {
    // The fixed names are compared after folding, so "ALL", "All" and "all" all match; the list
    // names are looked up with the name as given.
    const std::string wanted = ChannelSlots::Folded(name);
    if (wanted == "all") {
        // "all" adds to what is already chosen, so "common,all" and "all,common" give the same
        // selection.
        Merge(selection, All());
    } else if (wanted == "common") {
        selection.setPrintCommon_Pure(true);
    } else if (wanted == "dtmf") {
        selection.setPrintDTMF_Pure(true);
    } else if (wanted == "mem-all") {
        for (std::int16_t i = 0; i < clsRig_Print::kNumMemoryBlocks; ++i) {
            selection.setPrintMemory_Pure(i, true);
        }
    } else if (wanted == "bank-all") {
        for (std::int16_t i = 0; i < clsRig_Print::kNumBanks; ++i) {
            selection.setPrintBankCh_Pure(i, true);
        }
    } else if (const std::optional<std::int16_t> list = ChannelSlots::Named(name)) {
        selection.setPrintList(*list, true);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Builds "all" through the dialog's own OK rule: All with the Memory list ticks every section box
// and every memory block, while the bank boxes keep their cleared defaults.
clsRig_Print All() {
    PrintSelectionForm form;
    form.setAll(true);
    form.setList(PrintSelectionForm::List::Memory);
    clsRig_Print selection;
    form.Ok(selection);
    return selection;
}

std::optional<clsRig_Print> Parse(const std::string& list, std::string& error) {
    clsRig_Print selection;
    std::size_t start = 0;
    while (true) {
        // Splits at each comma; "common,dtmf" gives "common" then "dtmf", while a trailing comma
        // or ",," gives an empty name that is reported with the whole list quoted if Apply does
        // not take it.
        const std::size_t comma = list.find(',', start);
        const std::string name =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!Apply(name, selection)) {
            error = name.empty() ? "empty section name in " + ShownText::Quoted(list)
                                 : "unknown section " + ShownText::Quoted(name);
            // The first bad name ends the parse, and the partly filled selection is dropped.
            return std::nullopt;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // The confirmation is set only after every name has been applied, so Sections prints only for
    // a fully parsed list.
    selection.setPrintAnswer_Pure(true);
    return selection;
}

} // namespace PrintSectionList
