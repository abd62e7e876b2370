#include "channel/ChannelColumns.h"

namespace ChannelColumns {
namespace {

enum ListType : std::int16_t { kVfo = 0, kMemory = 1, kBank = 2, kCall = 4, kTv = 5 };

bool Between(std::int16_t value, std::int16_t low, std::int16_t high) {
    return low <= value && value <= high;
}

} // namespace

bool ItemExistsInList(std::int16_t item, std::int16_t listType) {
    switch (item) {
    case 0:  // CH
    case 1:  // BAND
    case 2:  // Frequency
    case 21: // closing column
        return Between(listType, kVfo, kTv);
    case 4:  // Dup
    case 5:  // Offset Freq.
    case 8:  // TS
    case 9:  // Tone
    case 10: // RPT
    case 11: // CTCSS
    case 12: // DTCS
    case 13: // Polarity
    case 17: // Mode
        return Between(listType, kVfo, kCall);
    case 7: // Name
        return Between(listType, kMemory, kTv);
    case 14: // Bank
    case 15: // CH in the bank
        return listType == kMemory;
    case 16: // Select CH
        return listType == kBank;
    case 18: // Mode (TV)
    case 20: // Skip (TV)
        return listType == kTv;
    case 19: // Skip
        return listType == kMemory || listType == kBank;
    default:
        return false;
    }
}

} // namespace ChannelColumns
