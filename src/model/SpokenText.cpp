// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SpokenText.h"

#include "base/ChListType.h"
#include "base/TextTrim.h"
#include "model/ChannelCellText.h"
#include "model/clsRig_Master.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string SpokenText::Cell(const std::string& display) {
    if (TextTrim::Both(display).empty()) {
        return kBlank;
    }
    // The untrimmed text is compared here, so only an exact "---" reads as "none".
    if (display == "---") {
        return "none";
    }
    const std::string text = TextTrim::Both(display);
    // The mark is cut off and the number trimmed again, dropping blanks before the mark:
    // "147.000000( ! )" reads "147.000000, the radio cannot use this frequency".
    if (EndsWith(text, ChannelCellText::kIllegalMark)) {
        const std::string number =
            text.substr(0, text.size() - std::string(ChannelCellText::kIllegalMark).size());
        return TextTrim::Both(number) + ", " + kIllegalSpoken;
    }
    return text;
}

std::string SpokenText::Line(const std::string& text) {
    const std::string mark = ChannelCellText::kIllegalMark;
    std::string spoken;
    std::size_t from = 0;
    // Each pass copies the text up to the next mark, then kIllegalSpoken. A comma follows only
    // when text comes after the mark, so "147.000000( ! ) -> 146.000000" reads "147.000000, the
    // radio cannot use this frequency, -> 146.000000".
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
        spoken += text.substr(from, at - from) + ", " + kIllegalSpoken;
        from = at + mark.size();
        spoken += from < text.size() ? "," : "";
    }
    return spoken + text.substr(from);
}

std::string SpokenText::CellWithHeader(const std::string& header, const std::string& display) {
    return TextTrim::Both(header) + ", " + Cell(display);
}

std::string SpokenText::Row(const clsRig_Master& master, ChannelRef at) {
    if (!at.Slot().IsList()) {
        return std::string();
    }
    std::string text = at.Caption();
    const clsRig_Ch& ch = master.Channel(at);
    // The states are tested in this order, so a channel that is not usable is never reported as
    // blank or in use.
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
    const std::string name = TextTrim::Both(ch.Name());
    return name.empty() ? text : text + ", " + name;
}

std::string SpokenText::List(const clsRig_Master& master, std::int16_t list) {
    const ChannelSlot& slot = ChannelSlots::At(list);
    if (!slot.IsList()) {
        return TextTrim::Both(slot.Text());
    }
    const std::int16_t rows = slot.rows;
    int inUse = 0;
    for (std::int16_t row = 0; row < rows; ++row) {
        const clsRig_Ch& ch = master.Channel({list, row});
        // Only channels that are both usable and shown count as in use, the same test Row applies.
        inUse += ch.Usable() && ch.AppearCh() ? 1 : 0;
    }
    std::string title = slot.caption;
    if (slot.listType == ChListType::kMemory) {
        // Only memory lists get a number range, starting from the slot's first number: top 100
        // with 100 rows gives "100 to 199".
        title += " " + std::to_string(slot.top) + " to " + std::to_string(slot.top + rows - 1);
    }
    return title + ", " + std::to_string(rows) + (rows == 1 ? " channel, " : " channels, ") +
           std::to_string(inUse) + " in use";
}

std::string SpokenText::Megahertz(const std::string& frequency) {
    std::string text = TextTrim::Both(frequency);
    const auto point = text.find('.');
    if (point == std::string::npos) {
        return text;
    }
    // At least three decimals stay: "145.600000" stops at "145.600" and "145.612500" at
    // "145.6125". A text without a point comes back only trimmed.
    while (text.size() > point + 4 && text.back() == '0') {
        text.pop_back();
    }
    return text;
}

std::string SpokenText::FirstLine(const std::string& message) {
    // With no CR or LF, find_first_of gives npos, and the whole message is returned.
    return message.substr(0, message.find_first_of("\r\n"));
}
