// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintOut.h"

#include "base/ChannelSlots.h"
#include "model/clsRig_Master.h"
#include "print/PrintChannelColumns.h"
#include "print/PrintSettingsTables.h"
#include "print/clsRig_Print.h"

namespace PrintOut {

std::vector<PrintTable> Sections(clsRig_Master& master, const clsRig_Print& selection) {
    std::vector<PrintTable> sections;
    if (!selection.PrintAnswer_Pure()) {
        return sections;
    }
    // The channel lists in the slot table's order: VFO A and B, memory 0–499, banks, scan edge,
    // call, TV.
    for (const ChannelSlot& slot : ChannelSlots::All()) {
        if (selection.PrintList(slot.index)) {
            sections.push_back(
                PrintChannelColumns::ChannelTable(master, slot.index, slot.printTitle));
        }
    }
    if (selection.PrintCommon_Pure()) {
        sections.push_back(
            PrintSettingsTables::CommonTable(master.CommonObj(), master.MatrixObj().MtxVerNo()));
    }
    if (selection.PrintDTMF_Pure()) {
        // A copy, so that loading it from the image leaves the document's record alone.
        clsRig_DTMF dtmf = master.DTMFObj();
        dtmf.Eeprom_Access();
        sections.push_back(PrintSettingsTables::DtmfTable(dtmf));
    }
    return sections;
}

} // namespace PrintOut
