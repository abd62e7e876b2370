// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SpokenText.h"

#include "base/ChListType.h"
#include "model/ChannelCellText.h"
#include "model/ListNames.h"
#include "model/clsRig_Master.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The caption of a tree slot ("Bank A", "Call"), as the tree shows it.
std::string NodeText(std::int16_t treeIndex) {
    const std::string key = clsRig_Master::TreeKeyStr(treeIndex);
    const auto bar = key.find('|');
    return bar == std::string::npos ? std::string() : Trimmed(key.substr(bar + 1));
}

} // namespace

std::string SpokenText::Cell(const std::string& display) {
    if (Trimmed(display).empty()) {
        return kBlank;
    }
    if (display == "---") {
        return "none";
    }
    const std::string text = Trimmed(display);
    if (EndsWith(text, ChannelCellText::kIllegalMark)) {
        const std::string number =
            text.substr(0, text.size() - std::string(ChannelCellText::kIllegalMark).size());
        return Trimmed(number) + ", " + kIllegalSpoken;
    }
    return text;
}

std::string SpokenText::Line(const std::string& text) {
    const std::string mark = ChannelCellText::kIllegalMark;
    std::string spoken;
    std::size_t from = 0;
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
        spoken += text.substr(from, at - from) + ", " + kIllegalSpoken;
        from = at + mark.size();
        spoken += from < text.size() ? "," : "";
    }
    return spoken + text.substr(from);
}

std::string SpokenText::CellWithHeader(const std::string& header, const std::string& display) {
    return Trimmed(header) + ", " + Cell(display);
}

std::string SpokenText::Row(const clsRig_Master& master, std::int16_t treeIndex, std::int16_t row) {
    const std::int16_t listType = clsRig_Master::TreeKeyChListType(treeIndex);
    if (listType >= ChListType::kNone) {
        return std::string();
    }
    std::string text = ListNames::RowCaption(treeIndex, row);
    const clsRig_Ch& ch = master.ChUnit(treeIndex, row);
    if (!ch.Usable()) {
        return text + ", not usable";
    }
    if (!ch.AppearCh()) {
        return text + ", " + kBlank;
    }
    text += ", in use, " + Megahertz(ch.FreqOp_String()) + " MHz";
    if (!ch.IsLegalFreqOp()) {
        text += std::string(", ") + kIllegalSpoken;
    }
    const std::string name = Trimmed(ch.Name());
    return name.empty() ? text : text + ", " + name;
}

std::string SpokenText::List(const clsRig_Master& master, std::int16_t treeIndex) {
    const std::int16_t listType = clsRig_Master::TreeKeyChListType(treeIndex);
    if (listType >= ChListType::kNone) {
        return NodeText(treeIndex);
    }
    const std::int16_t rows = clsRig_Master::NumChOfChListType(listType);
    int inUse = 0;
    for (std::int16_t row = 0; row < rows; ++row) {
        const clsRig_Ch& ch = master.ChUnit(treeIndex, row);
        inUse += ch.Usable() && ch.AppearCh() ? 1 : 0;
    }
    std::string title = NodeText(treeIndex);
    if (listType == ChListType::kMemory) {
        const int top = master.TreeKeyTopChNo(treeIndex);
        title = "Memory " + std::to_string(top) + " to " + std::to_string(top + rows - 1);
    } else if (listType == ChListType::kVfo) {
        title = "VFO " + title;
    }
    return title + ", " + std::to_string(rows) + (rows == 1 ? " channel, " : " channels, ") +
           std::to_string(inUse) + " in use";
}

std::string SpokenText::Megahertz(const std::string& frequency) {
    std::string text = Trimmed(frequency);
    const auto point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    while (text.size() > point + 4 && text.back() == '0') {
        text.pop_back();
    }
    return text;
}

std::string SpokenText::FirstLine(const std::string& message) {
    return message.substr(0, message.find_first_of("\r\n"));
}
