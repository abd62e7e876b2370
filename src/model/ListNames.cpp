// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ListNames.h"

#include "base/ChannelSlots.h"

namespace {

// "mem" of "mem-0"; empty for a name that is no member of a run.
std::string RunOf(const std::string& name) {
    // Only a name with exactly one character after its first dash belongs to a run: "mem-0" gives
    // "mem" and "bank-A" gives "bank", but "scan-edge" gives nothing.
    const std::size_t dash = name.find('-');
    return dash != std::string::npos && name.size() == dash + 2 ? name.substr(0, dash)
                                                                : std::string();
}

} // namespace

const std::vector<std::string>& ListNames::All() {
    // Built once from the slot table, keeping only the slots that are lists, in table order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const ChannelSlot& slot : ChannelSlots::All()) {
            if (slot.IsList()) {
                list.push_back(slot.name);
            }
        }
        return list;
    }();
    return names;
}

std::string ListNames::Summary() {
    const std::vector<std::string>& names = All();
    std::string text;
    for (std::size_t first = 0; first < names.size();) {
        const std::string run = RunOf(names[first]);
        std::size_t last = first;
        // An empty run never grows, so a name outside any run stands alone.
        while (!run.empty() && last + 1 < names.size() && RunOf(names[last + 1]) == run) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + names[first];
        // Three or more names shrink to their two ends; a run of two, such as "vfo-a, vfo-b", is
        // written out in full.
        if (last > first + 1) {
            text += " ... " + names[last];
        } else if (last == first + 1) {
            text += ", " + names[last];
        }
        first = last + 1;
    }
    return text;
}
