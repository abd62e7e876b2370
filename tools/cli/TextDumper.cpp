// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextDumper.h"

#include "base/ChannelRef.h"
#include "base/GridItem.h"
#include "base/TextTrim.h"
#include "channel/clsRig_Ch.h"
#include "model/ChannelCellText.h"
#include "model/clsRig_Master.h"
#include "settings/clsRig_Common.h"
#include "settings/clsRig_DTMF.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The gap goes after the padding, so each column but the last takes its widest cell plus two
// spaces.
constexpr const char* kColumnGap = "  ";

// Rows of cells as left-aligned columns; trailing blanks of each line dropped.
std::string FormatTable(const std::vector<Row>& rows) {
    // Widths grow to the longest row, so rows may differ in length; each width is the longest cell
    // of that column over all rows, header included. Example: "VFO" and "Memory" in column 0 give
    // width 6, so "VFO" gets three pad spaces and then the gap.
    std::vector<std::size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) {
                // The last cell of a row gets neither padding nor gap.
                line += std::string(widths[c] - row[c].size(), ' ') + kColumnGap;
            }
        }
        // When the last cells are blank, the padding and gap of the cell before them would end the
        // line; this drops them. On an all-blank line find_last_not_of gives npos, and npos + 1
        // wraps to 0, so the whole line is emptied.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

// "VFO / A", "Memory CH / All / 0- 99", …: the captions from below the root down to the node,
// read from the tree key strings "image,image,parent->key|caption".
class TreeTitles {
public:
    // Both maps are built once from every slot's key text. Example: "x,y,Root->Mem|Memory CH"
    // gives path "Root->Mem", parent "Root", key "Mem" and caption "Memory CH". A slot whose text
    // lacks the second comma or the bar is skipped, and its title comes out empty.
    TreeTitles() {
        for (const ChannelSlot& slot : ChannelSlots::All()) {
            const std::string& keyText = slot.key;
            // With no comma at all, npos + 1 wraps to 0, the second search also finds none, and
            // the slot is skipped.
            const std::size_t secondComma = keyText.find(',', keyText.find(',') + 1);
            const std::size_t bar = keyText.find('|');
            if (secondComma == std::string::npos || bar == std::string::npos) {
                continue;
            }
            const std::string path = keyText.substr(secondComma + 1, bar - secondComma - 1);
            const std::size_t arrow = path.find("->");
            // A path without "->" makes a node with an empty parent: a root, where Title stops.
            Node node{arrow == std::string::npos ? "" : path.substr(0, arrow),
                      TextTrim::Both(keyText.substr(bar + 1))};
            const std::string key = arrow == std::string::npos ? path : path.substr(arrow + 2);
            keyOfSlot_[slot.index] = key;
            // Slots that share a key share one node; the last slot read sets it.
            nodes_[key] = node;
        }
    }

    // Walks up from the slot's node, putting each caption in front, so the caption nearest the
    // root comes first. Example: node "A" under "VFO" under the root gives "A", then "VFO / A",
    // then stops at the root. The depth limit of 16 ends a loop in the parent links.
    std::string Title(std::int16_t slot) const {
        std::string title;
        std::string key = keyOfSlot_.count(slot) != 0 ? keyOfSlot_.at(slot) : "";
        // Stop below the root (the node without a parent) and on a broken chain.
        for (int depth = 0; depth < 16 && nodes_.count(key) != 0; ++depth) {
            const Node& node = nodes_.at(key);
            if (node.parent.empty()) {
                break;
            }
            title = title.empty() ? node.caption : node.caption + " / " + title;
            key = node.parent;
        }
        return title;
    }

private:
    struct Node {
        std::string parent;
        std::string caption;
    };
    std::map<std::int16_t, std::string> keyOfSlot_;
    std::map<std::string, Node> nodes_;
};

// The columns are the list type's grid items with fillers removed. Row 0 holds their trimmed names
// as the header, and each later row is one of the slot's channels 0 to rows-1 that is both usable
// and shown. When only the header is left, the placeholder text is returned in place of the lone
// header.
std::string ChannelTable(const clsRig_Master& master, const ChannelSlot& slot) {
    const std::int16_t listType = slot.listType;
    std::vector<std::int16_t> items;
    for (std::int16_t c = 0; c < master.NumItemNoOfChListType(listType); ++c) {
        const std::int16_t item = master.ItemNoOfChListType(listType, c);
        if (item != GridItem::kFiller) {
            items.push_back(item);
        }
    }
    std::vector<Row> rows(1);
    for (const std::int16_t item : items) {
        rows.front().push_back(TextTrim::Both(master.ChItemName(item)));
    }
    for (std::int16_t r = 0; r < slot.rows; ++r) {
        const ChannelRef at{slot.index, r};
        const clsRig_Ch& ch = master.Channel(at);
        if (!ch.Usable() || !ch.AppearCh()) {
            continue;
        }
        Row& row = rows.emplace_back();
        for (const std::int16_t item : items) {
            row.push_back(ChannelCellText::Text(master, at, item));
        }
    }
    return rows.size() == 1 ? "(no channels)\n" : FormatTable(rows);
}

std::string BandPlanLine(const clsRig_Master& master) {
    const clsRig_Matrix& m = master.MatrixObj();
    return "Band plan: version " + std::to_string(m.MtxVerNo()) + ", expanded " +
           std::to_string(m.MtxExpOn()) + ", cellular blocked " +
           std::to_string(m.MtxCellularNg()) + ", 50 MHz inhibited " +
           std::to_string(m.MtxTxInh50()) + ", 220 MHz inhibited " +
           std::to_string(m.MtxTxInh220()) + "\n";
}

// Only the items offered for this version are listed, in item order from 0 to kItemCount-1. The
// opening message and comment are always added, in quotes so that leading and trailing spaces stay
// visible.
std::string CommonSection(clsRig_Common& common, std::int16_t version) {
    std::vector<Row> rows;
    for (int i = 0; i < clsRig_Common::kItemCount; ++i) {
        const auto item = static_cast<clsRig_Common::Item>(i);
        if (clsRig_Common::IsOffered(item, version)) {
            rows.push_back({clsRig_Common::Label(item), common.DisplayText(item, version)});
        }
    }
    rows.push_back({"Opening Message text", "\"" + common.OpeningMessage() + "\""});
    rows.push_back({"Comment", "\"" + common.Comment() + "\""});
    return "\n== Common settings\n" + FormatTable(rows);
}

std::string DtmfSection(clsRig_DTMF& dtmf) {
    // The record is loaded from the image before any of its text is read; the result is ignored.
    static_cast<void>(dtmf.Eeprom_Access());
    std::string text =
        "\n== DTMF autodial\n" + FormatTable({{"Channel Selection", dtmf.SelectCh_String()},
                                              {"Speed", dtmf.Speed_String()}});
    for (std::int16_t index = 0; index < clsRig_DTMF::kMemoryCount; ++index) {
        std::string line = dtmf.MemoryLine(index);
        // Trailing spaces are trimmed as FormatTable trims them.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

} // namespace

std::string TextDumper::Dump(clsRig_Master& master) {
    std::string text = "Radio: model " + master.Radio().RadioNameM() + ", sub code " +
                       master.Radio().RadionameS() + "\n" + BandPlanLine(master);
    const TreeTitles titles;
    for (const ChannelSlot& slot : ChannelSlots::All()) {
        if (slot.IsList()) {
            text += "\n== " + titles.Title(slot.index) + "\n" + ChannelTable(master, slot);
        }
    }
    text += CommonSection(master.CommonObj(), master.MatrixObj().MtxVerNo());
    text += DtmfSection(master.DTMFObj());
    return text;
}
