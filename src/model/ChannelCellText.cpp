// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelCellText.h"

#include "base/GridItem.h"
#include "channel/ChannelColumns.h"
#include "model/clsRig_Master.h"

#include <string>

namespace {

// The record's display string of an item that exists for the channel.
std::string ItemText(const clsRig_Master& master, const clsRig_Ch& ch, ChannelRef at,
                     std::int16_t item) {
    switch (item) {
    case GridItem::kFrequency:
        return ch.IsLegalFreqOp() ? ch.FreqOp_String()
                                  : ch.FreqOp_String() + ChannelCellText::kIllegalMark;
    case GridItem::kDup:
        return ch.DupDir_String();
    case GridItem::kOffsetFreq:
        return ch.FreqDup_String();
    case GridItem::kName:
        return ch.Name();
    case GridItem::kTs:
        return ch.TsNo_String();
    case GridItem::kTone:
        return ch.ToneMode_String();
    case GridItem::kRptTone:
        return ch.RptToneNo_String();
    case GridItem::kCtcss:
        return ch.CtcssToneNo_String();
    case GridItem::kDtcs:
        return ch.DtcsCodeNo_String();
    case GridItem::kPolarity:
        return ch.DtcsMode_String();
    case GridItem::kBank:
        return ch.Bank_String();
    case GridItem::kBankCh:
        return ch.BankCh_String();
    case GridItem::kSelectCh:
        return std::to_string(master.Bank_Used(at.Top(), at.row));
    case GridItem::kMode:
        return ch.ModeNo_String();
    case GridItem::kTvMode:
        return ch.TvModeNo_String();
    case GridItem::kSkip:
        return ch.SkipM_StrList();
    case GridItem::kTvSkip:
        return ch.SkipT_StrList();
    default:
        return "???";
    }
}

} // namespace

std::string ChannelCellText::Text(const clsRig_Master& master, ChannelRef at, std::int16_t item) {
    if (item == GridItem::kFiller)
        return std::string();
    if (item == GridItem::kChNo || item == GridItem::kBand)
        return at.Number();
    const clsRig_Ch& ch = master.Channel(at);
    if (!ch.Usable())
        return "---";
    if (!ch.AppearCh())
        return std::string();
    if (!ChannelColumns::ItemExistsInList(item, at.ListType()))
        return "---";
    return ItemText(master, ch, at, item);
}

std::string ChannelCellText::WidestFrequencyText() {
    return std::string("9999.999999") + kIllegalMark;
}

std::string ChannelCellText::ToolTip(const clsRig_Master& master, ChannelRef at,
                                     std::int16_t item) {
    if (item != GridItem::kFrequency) {
        return "";
    }
    const std::string text = Text(master, at, item);
    const std::string mark = kIllegalMark;
    const bool marked = text.size() >= mark.size() &&
                        text.compare(text.size() - mark.size(), mark.size(), mark) == 0;
    return marked ? kIllegalTip : "";
}
