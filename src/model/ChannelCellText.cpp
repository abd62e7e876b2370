#include "model/ChannelCellText.h"

#include "channel/ChannelColumns.h"
#include "model/clsRig_Master.h"

#include <string>

namespace {

// The record's display string of an item that exists for the channel.
std::string ItemText(const clsRig_Master& master, const clsRig_Ch& ch, std::int16_t treeIndex,
                     std::int16_t row, std::int16_t item) {
    switch (item) {
    case 2:
        return ch.IsLegalFreqOp() ? ch.FreqOp_String() : ch.FreqOp_String() + "( ! )";
    case 4:
        return ch.DupDir_String();
    case 5:
        return ch.FreqDup_String();
    case 7:
        return ch.Name();
    case 8:
        return ch.TsNo_String();
    case 9:
        return ch.ToneMode_String();
    case 10:
        return ch.RptToneNo_String();
    case 11:
        return ch.CtcssToneNo_String();
    case 12:
        return ch.DtcsCodeNo_String();
    case 13:
        return ch.DtcsMode_String();
    case 14:
        return ch.Bank_String();
    case 15:
        return ch.BankCh_String();
    case 16:
        return std::to_string(master.Bank_Used(master.TreeKeyTopChNo(treeIndex), row));
    case 17:
        return ch.ModeNo_String();
    case 18:
        return ch.TvModeNo_String();
    case 19:
        return ch.SkipM_StrList();
    case 20:
        return ch.SkipT_StrList();
    default:
        return "???";
    }
}

} // namespace

std::string ChannelCellText::Text(const clsRig_Master& master, std::int16_t treeIndex,
                                  std::int16_t row, std::int16_t item) {
    if (item == kFillerItem)
        return std::string();
    const std::int16_t listType = clsRig_Master::TreeKeyChListType(treeIndex);
    if (item == 0 || item == 1)
        return clsRig_Master::ChNoStr(listType, treeIndex, row);
    const clsRig_Ch& ch = master.ChUnit(treeIndex, row);
    if (!ch.Usable())
        return "---";
    if (!ch.AppearCh())
        return std::string();
    if (!ChannelColumns::ItemExistsInList(item, listType))
        return "---";
    return ItemText(master, ch, treeIndex, row, item);
}
