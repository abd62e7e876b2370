// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/Kln3WriteCursor.h"

#include "base/Common.h"

#include <optional>

namespace {

// "SSSS-EEEE," : start at 0, end at 5, next entry at 10.
constexpr std::size_t kEntryLength = 10;
// Offsets inside an entry: the start digits at 0, the end digits at 5, just after the '-'.
constexpr std::size_t kStartPos = 0;
constexpr std::size_t kEndPos = 5;
constexpr std::size_t kAddressDigits = 4;

// Needs four characters at pos; short text or any non-hex character gives nothing. "01A0" gives
// 416.
std::optional<std::int32_t> HexField(const std::string& text, std::size_t pos) {
    if (text.size() < pos + kAddressDigits) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (std::size_t i = pos; i < pos + kAddressDigits; ++i) {
        const int digit = Common::HexDigitValue(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

// A new list also replaces the next address, with the new head's start or −1 when the head is
// short or unreadable.
void Kln3WriteCursor::SetList(const std::string& list) {
    list_ = list;
    LoadHeadStart();
}

Kln3WriteCursor::Range Kln3WriteCursor::Take(std::int32_t maxCount) {
    const auto end = HexField(list_, kEndPos);
    const std::int32_t start = nextAddress_;
    // Count 0 is returned when the list is exhausted, shorter than one entry or has an unreadable
    // end field, when the next address is past the end, or when maxCount is below 1. The cursor is
    // then left unchanged.
    if (Exhausted() || list_.size() < kEntryLength || !end || start > *end || maxCount < 1) {
        return {};
    }
    std::int32_t count = maxCount;
    // Clips to the inclusive end of the entry: start 0x00F0, end 0x00FF and maxCount 32 give count
    // 16.
    if (start + count - 1 > *end) {
        count = *end - start + 1;
    }
    // If the entry still has bytes left, the head stays and the next address moves on. Otherwise
    // the head is cut off and the following start is loaded.
    if (start + count - 1 < *end) {
        nextAddress_ = start + count;
    } else {
        list_.erase(0, kEntryLength);
        LoadHeadStart();
    }
    return {start, count};
}

void Kln3WriteCursor::LoadHeadStart() {
    const auto start = list_.size() >= kEntryLength ? HexField(list_, kStartPos) : std::nullopt;
    nextAddress_ = start ? *start : -1;
}
