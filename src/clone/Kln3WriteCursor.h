// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// Walks the write address list of a clone write packet by packet.
//
// The list is a run of 10-character entries "SSSS-EEEE," (start and inclusive end address in
// 4 hexadecimal digits). The head entry is the range in progress; it is removed once its last
// packet has been taken, and the next entry's start becomes the next address.
class Kln3WriteCursor {
public:
    struct Range {
        std::int32_t start = 0;
        std::int32_t count = 0; // 0: nothing left to take
    };

    // Takes over the list and loads the next address from its head entry.
    void SetList(const std::string& list);
    std::int32_t NextAddress() const { return nextAddress_; }
    void SetNextAddress(std::int32_t address) { nextAddress_ = address; }
    // No range left (next address −1).
    bool Exhausted() const { return nextAddress_ < 0; }
    // The next packet: up to maxCount bytes from the next address, never past the end of the
    // head entry. A count of 0 means the list is exhausted or its head entry is malformed.
    Range Take(std::int32_t maxCount);

private:
    void LoadHeadStart();

    std::string list_;
    std::int32_t nextAddress_ = 0;
};
