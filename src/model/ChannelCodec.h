// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/clsRig_Ch.h"
#include "channel/clsRig_Matrix.h"
#include "image/clsZazRadio.h"
#include "model/BankTable.h"

#include <cstdint>

// Moves one channel between its record in the working image and a channel record (clsRig_Ch),
// and keeps the bank table in step with the bank slots written.
//
// The channel's identity (ChIdent) selects the rules and must fit the list: VFO bands 0–9 in
// list 0, memory channels (10) in list 1, scan edges (12, 13) in list 3, call channels (14) in
// list 4, TV channels (15) in list 5; any other pairing is neither decoded nor encoded.
// Entries outside a list's area in the image (such as the spare memory channel 500) are never
// written and decode as an erased record, that is as an empty channel.
//
// Bit fields the layout leaves open decode as follows: of several tone-mode bits or both
// duplex bits the lowest set bit counts; an offset count is an unsigned 16-bit number; a
// count of any size is computed wide and limited to 0–999.99 MHz before it is assigned.
class ChannelCodec {
public:
    // The radio, band plan and bank table must outlive the codec.
    ChannelCodec(clsZazRadio& radio, const clsRig_Matrix& matrix, BankTable& banks);

    // Record and flag addresses of an entry; 0 for a list without records (or flags) and for
    // an entry outside the list.
    static std::int32_t EeAdr_Ch(std::int16_t list, std::int16_t entry);
    static std::int32_t EeAdr_Skip(std::int16_t list, std::int16_t entry);
    // Entries a list holds in the image: 20, 500, 0, 50, 5, 70; 0 for any other list.
    static std::int16_t NumEntriesInImage(std::int16_t list);
    // Bytes of one entry's record and of its flags (0 for a list without them).
    static std::int32_t RecordSize(std::int16_t list);
    static std::int32_t FlagSize(std::int16_t list);
    // Whether a channel of that identity is decoded and encoded in that list.
    static bool IdentFitsList(std::int16_t ident, std::int16_t list);

    // Decodes the entry into the channel, every field through its property (so each one is
    // repaired as it is assigned, in the order the radio's record needs).
    void Get1Ch(clsRig_Ch& channel, std::int16_t list, std::int16_t entry) const;
    // Encodes the channel into the entry's record and flags. Stores the step bases that suit
    // the channel's frequencies into FreqOpRef_Pure / FreqDupRef_Pure first, and packs every
    // field as its property reads back. A memory channel takes its bank slot only when the
    // slot is free; an absent channel that may not be cleared returns to its factory record.
    void Set1Ch(clsRig_Ch& channel, std::int16_t list, std::int16_t entry);

private:
    struct Stored; // the bytes of one entry

    Stored Read(std::int16_t list, std::int16_t entry) const;
    void DecodeTv(clsRig_Ch& channel, const Stored& stored) const;
    static void DecodeAbsent(clsRig_Ch& channel, const Stored& stored);
    void DecodePresent(clsRig_Ch& channel, const Stored& stored) const;
    static void DecodeSkipAndName(clsRig_Ch& channel, const Stored& stored);

    void EncodeTv(clsRig_Ch& channel, std::int16_t entry);
    static void EncodeRecord(clsRig_Ch& channel, Stored& stored);
    void EncodeFlags(const clsRig_Ch& channel, std::int16_t entry, Stored& stored);
    void FreeOldSlot(const Stored& old, std::int16_t entry);
    void CopyFactory(std::int16_t list, std::int16_t entry, Stored& stored) const;
    void Write(std::int16_t list, std::int16_t entry, const Stored& stored);

    clsZazRadio& radio_;
    const clsRig_Matrix& matrix_;
    BankTable& banks_;
};
