// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ChannelCodec.h"

#include "base/ChListType.h"
#include "base/ChannelRecordLayout.h"
#include "base/MemoryMap.h"
#include "model/FreqCount.h"

#include <algorithm>
#include <array>
#include <string>

// The record and flag layouts are in base/ChannelRecordLayout.h.
namespace {

using namespace ChannelRecordLayout;

constexpr std::uint8_t kMaskRef = 0x07;
constexpr std::uint8_t kMaskMode = 0x03;
constexpr std::uint8_t kMaskStep = 0x0F;
constexpr std::uint8_t kMaskRptToneHigh = 0x03;
constexpr std::uint8_t kBitToneMode1 = 0x01;
constexpr std::uint8_t kBitToneMode2 = 0x02;
constexpr std::uint8_t kBitToneMode3 = 0x04;
constexpr std::uint8_t kBitDupMinus = 0x20;
constexpr std::uint8_t kBitDupPlus = 0x40;

constexpr std::size_t kByteTvMode = 0;
constexpr std::size_t kByteTvFreq = 1;
constexpr std::size_t kByteTvName = 4;
constexpr std::size_t kTvNameLength = 4;
constexpr std::uint8_t kBitTvMode = 0x01;
constexpr std::uint8_t kBitTvHidden = 0x01;
constexpr std::uint8_t kBitTvSkip = 0x02;
constexpr std::int32_t kTvUnit = 500; // 5 kHz

constexpr std::uint8_t kErased = 0xFF;

// Absent channels decode at 495 kHz plus 9 kHz per unit of record byte 0 (at most 125).
constexpr std::int32_t kAbsentBaseFreq = 49500;
constexpr std::int32_t kAbsentFreqStep = 900;
constexpr std::int32_t kAbsentMaxSteps = 125;
constexpr std::int16_t kEmptyTone = 8;

constexpr std::int64_t kMaxFreq = 99999000;
constexpr std::int16_t kModeWfm = 1;
constexpr std::int16_t kModeFm = 0;

// Where each list lies in the image.
struct ListArea {
    std::int32_t records;
    std::int32_t recordSize;
    std::int16_t entries;
    std::int32_t flags; // 0: no flags
    std::int32_t flagSize;
};

const ListArea* AreaOf(std::int16_t list) {
    using namespace MemoryMap;
    static constexpr ListArea vfo{kVfoRecords, kChannelRecordSize, kVfoCount, 0, 0};
    static constexpr ListArea memory{kMemoryRecords, kChannelRecordSize, kMemoryCount, kMemoryFlags,
                                     kFlagPairSize};
    static constexpr ListArea scanEdge{kScanEdgeRecords, kChannelRecordSize, kScanEdgeCount,
                                       kScanEdgeFlags, kFlagPairSize};
    static constexpr ListArea call{kCallRecords, kChannelRecordSize, kCallCount, kCallFlags,
                                   kFlagPairSize};
    static constexpr ListArea tv{kTvRecords, kTvRecordSize, kTvCount, kTvFlags, kTvFlagSize};
    switch (list) {
    case ChListType::kVfo:
        return &vfo;
    case ChListType::kMemory:
        return &memory;
    case ChListType::kScanEdge:
        return &scanEdge;
    case ChListType::kCall:
        return &call;
    case ChListType::kTv:
        return &tv;
    default:
        return nullptr;
    }
}

const ListArea* AreaOf(std::int16_t list, std::int16_t entry) {
    const ListArea* area = AreaOf(list);
    return (area != nullptr && entry >= 0 && entry < area->entries) ? area : nullptr;
}

bool IsVfo(std::int16_t ident) {
    return ident >= 0 && ident <= 9;
}

std::int32_t FrequencyInRange(std::int64_t frequency) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(frequency, 0, kMaxFreq));
}

std::int32_t Little(const std::uint8_t* bytes, int count) {
    std::int32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

void PutLittle(std::uint8_t* bytes, int count, std::int32_t value) {
    for (int i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
    }
}

// Of several set bits the lowest counts.
std::int16_t ToneModeOf(std::uint8_t modes) {
    if (modes & kBitToneMode1) {
        return 1;
    }
    if (modes & kBitToneMode2) {
        return 2;
    }
    return (modes & kBitToneMode3) ? 3 : 0;
}

std::uint8_t ToneModeBits(std::int16_t toneMode) {
    static constexpr std::uint8_t bits[] = {0, kBitToneMode1, kBitToneMode2, kBitToneMode3};
    return (toneMode >= 1 && toneMode <= 3) ? bits[toneMode] : 0;
}

std::int16_t DupDirOf(std::uint8_t modes) {
    if (modes & kBitDupMinus) {
        return 1;
    }
    return (modes & kBitDupPlus) ? 2 : 0;
}

std::uint8_t DupDirBits(std::int16_t dupDir) {
    return dupDir == 1 ? kBitDupMinus : (dupDir == 2 ? kBitDupPlus : 0);
}

bool IsNameChar(unsigned char c) {
    return c >= 0x20 && c <= 0x7E;
}

std::string NameFrom(const std::uint8_t* bytes, std::size_t length) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) {
        name += IsNameChar(bytes[i]) ? static_cast<char>(bytes[i]) : ' ';
    }
    return name;
}

void PutName(std::uint8_t* bytes, std::size_t length, const std::string& name) {
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        bytes[i] = IsNameChar(c) ? c : ' ';
    }
}

} // namespace

struct ChannelCodec::Stored {
    std::array<std::uint8_t, MemoryMap::kChannelRecordSize> record{};
    std::array<std::uint8_t, 2> flags{}; // a TV entry uses flags[0]
};

ChannelCodec::ChannelCodec(clsZazRadio& radio, const clsRig_Matrix& matrix, BankTable& banks)
    : radio_(radio), matrix_(matrix), banks_(banks) {}

std::int32_t ChannelCodec::EeAdr_Ch(std::int16_t list, std::int16_t entry) {
    const ListArea* area = AreaOf(list, entry);
    return area == nullptr ? 0 : area->records + area->recordSize * entry;
}

std::int32_t ChannelCodec::EeAdr_Skip(std::int16_t list, std::int16_t entry) {
    const ListArea* area = AreaOf(list, entry);
    return (area == nullptr || area->flags == 0) ? 0 : area->flags + area->flagSize * entry;
}

std::int16_t ChannelCodec::NumEntriesInImage(std::int16_t list) {
    const ListArea* area = AreaOf(list);
    return area == nullptr ? 0 : area->entries;
}

std::int32_t ChannelCodec::RecordSize(std::int16_t list) {
    const ListArea* area = AreaOf(list);
    return area == nullptr ? 0 : area->recordSize;
}

std::int32_t ChannelCodec::FlagSize(std::int16_t list) {
    const ListArea* area = AreaOf(list);
    return area == nullptr ? 0 : area->flagSize;
}

bool ChannelCodec::IdentFitsList(std::int16_t ident, std::int16_t list) {
    switch (list) {
    case ChListType::kVfo:
        return IsVfo(ident);
    case ChListType::kMemory:
        return ident == clsRig_Ch::kIdentMemory;
    case ChListType::kScanEdge:
        return ident == clsRig_Ch::kIdentFirstEdgePair || ident == clsRig_Ch::kIdentEdge;
    case ChListType::kCall:
        return ident == clsRig_Ch::kIdentCall;
    case ChListType::kTv:
        return ident == clsRig_Ch::kIdentTv;
    default:
        return false;
    }
}

// ---- Decoding

ChannelCodec::Stored ChannelCodec::Read(std::int16_t list, std::int16_t entry) const {
    Stored stored;
    stored.record.fill(kErased);
    stored.flags.fill(kErased);
    const ListArea* area = AreaOf(list, entry);
    if (area == nullptr) {
        return stored;
    }
    const ByteString record = radio_.eepImage.ReadBlock(EeAdr_Ch(list, entry), area->recordSize);
    std::copy(record.begin(), record.end(), stored.record.begin());
    if (area->flags != 0) {
        const ByteString flags = radio_.eepImage.ReadBlock(EeAdr_Skip(list, entry), area->flagSize);
        std::copy(flags.begin(), flags.end(), stored.flags.begin());
    }
    return stored;
}

void ChannelCodec::Get1Ch(clsRig_Ch& channel, std::int16_t list, std::int16_t entry) const {
    const std::int16_t ident = channel.ChIdent();
    if (!IdentFitsList(ident, list)) {
        return;
    }
    const Stored stored = Read(list, entry);
    if (ident == clsRig_Ch::kIdentTv) {
        DecodeTv(channel, stored);
        return;
    }
    const bool present = IsVfo(ident) || (stored.flags[0] & kBitEmpty) == 0;
    channel.setAppearCh(present);
    if (present) {
        DecodePresent(channel, stored);
    } else {
        DecodeAbsent(channel, stored);
    }
    DecodeSkipAndName(channel, stored);
}

// A hidden TV channel keeps whatever the record held before.
void ChannelCodec::DecodeTv(clsRig_Ch& channel, const Stored& stored) const {
    const bool present = (stored.flags[0] & kBitTvHidden) == 0;
    channel.setAppearCh(present);
    if (!present) {
        return;
    }
    const std::int64_t count = Little(&stored.record[kByteTvFreq], 3);
    channel.setFreqOp_Pure(FrequencyInRange(count * kTvUnit));
    channel.setTvModeNo_Pure(stored.record[kByteTvMode] & kBitTvMode);
    channel.setSkipT_Pure((stored.flags[0] & kBitTvSkip) ? 1 : 0);
    channel.setName(NameFrom(&stored.record[kByteTvName], kTvNameLength));
}

void ChannelCodec::DecodeAbsent(clsRig_Ch& channel, const Stored& stored) {
    const std::int32_t steps = std::min<std::int32_t>(stored.record[kByteFreq], kAbsentMaxSteps);
    channel.setFreqOp_Pure(kAbsentBaseFreq + kAbsentFreqStep * steps);
    channel.setFreqOpRef_Pure(0);
    channel.setDupDir_Pure(0);
    channel.setFreqDup_Pure(0);
    channel.setFreqDupRef_Pure(0);
    channel.setTsNo_Pure(0);
    channel.setToneMode_Pure(0);
    channel.setDtcsMode_Pure(0);
    channel.setDtcsCodeNo_Pure(0);
    channel.setRptToneNo_Pure(kEmptyTone);
    channel.setCtcssToneNo_Pure(kEmptyTone);
    channel.setBank_Pure(0);
    channel.setBankCh_Pure(0);
    channel.setModeNo_Pure(0);
    channel.setTvModeNo_Pure(0);
    channel.setSkipM_Pure(0);
    channel.setSkipT_Pure(0);
}

// The order matters: each assignment repairs the record, so the frequency comes after its
// step base, the offset after the frequency, and the mode last (it depends on the frequency).
void ChannelCodec::DecodePresent(clsRig_Ch& channel, const Stored& stored) const {
    const auto& r = stored.record;
    channel.setFreqOpRef_Pure(r[kByteRefs] & kMaskRef);
    const std::int64_t count = Little(&r[kByteFreq], 3);
    channel.setFreqOp_Pure(
        FrequencyInRange(FreqCount::ToFrequency(count, channel.FreqOpRef_Pure())));
    channel.setDupDir_Pure(DupDirOf(r[kByteModes]));
    channel.setFreqDupRef_Pure((r[kByteRefs] >> kShiftDupRef) & kMaskRef);
    const std::int64_t offsetCount = Little(&r[kByteOffset], 2);
    channel.setFreqDup_Pure(
        FrequencyInRange(FreqCount::ToFrequency(offsetCount, channel.FreqDupRef_Pure())));
    channel.setTsNo_Pure(r[kByteStepTone] & kMaskStep);
    channel.setToneMode_Pure(ToneModeOf(r[kByteModes]));
    channel.setDtcsMode_Pure(r[kByteRefs] >> kShiftDtcsMode);
    channel.setDtcsCodeNo_Pure(r[kByteDtcsCode]);
    channel.setRptToneNo_Pure(
        static_cast<std::int16_t>(((r[kByteTones] & kMaskRptToneHigh) << kShiftRptToneHigh) |
                                  (r[kByteStepTone] >> kShiftRptToneLow)));
    channel.setCtcssToneNo_Pure(r[kByteTones] >> kShiftCtcss);
    if (channel.ChIdent() == clsRig_Ch::kIdentMemory) {
        channel.setBank_Pure(stored.flags[0] & kMaskBank);
        channel.setBankCh_Pure(stored.flags[1]);
    }
    // A VFO band outside the TV ranges keeps its mode in byte 10 as well; that copy counts.
    const bool modeInByte10 =
        IsVfo(channel.ChIdent()) && !matrix_.EdgeTvCh().InsideEdge(channel.FreqOp_Pure());
    const std::uint8_t modeByte = modeInByte10 ? r[kByteVfoMode] : r[kByteModes];
    channel.setModeNo_Pure((modeByte >> kShiftMode) & kMaskMode);
}

void ChannelCodec::DecodeSkipAndName(clsRig_Ch& channel, const Stored& stored) {
    std::int16_t skip = 0;
    if (channel.ChIdent() == clsRig_Ch::kIdentMemory) {
        const std::uint8_t flag = stored.flags[0];
        skip = (flag & kBitProgramSkip) ? 2 : ((flag & kBitSkip) ? 1 : 0);
    }
    channel.setSkipM_Pure(skip);
    channel.setName(NameFrom(&stored.record[kByteName], kNameLength));
}

// ---- Encoding

void ChannelCodec::Set1Ch(clsRig_Ch& channel, std::int16_t list, std::int16_t entry) {
    const std::int16_t ident = channel.ChIdent();
    if (!IdentFitsList(ident, list) || AreaOf(list, entry) == nullptr) {
        return;
    }
    if (ident == clsRig_Ch::kIdentTv) {
        EncodeTv(channel, entry);
        return;
    }
    Stored stored;
    if (ident == clsRig_Ch::kIdentMemory) {
        FreeOldSlot(Read(list, entry), entry);
    }
    if (!channel.AppearCh()) {
        if (channel.ClearEnable()) {
            stored.flags = {kFlagEmpty, 0};
        } else {
            CopyFactory(list, entry, stored);
        }
    } else {
        EncodeRecord(channel, stored);
        EncodeFlags(channel, entry, stored);
    }
    Write(list, entry, stored);
}

// The old slot is freed only when the table gives it to this very channel: a slot this
// channel claimed but lost to a lower-numbered one stays with the winner.
void ChannelCodec::FreeOldSlot(const Stored& old, std::int16_t entry) {
    const std::int16_t bank = old.flags[0] & kMaskBank;
    const std::int16_t slot = old.flags[1];
    if (bank < clsRig_Ch::kNoBank && banks_.Bank_Used(bank, slot) == entry) {
        banks_.setBank_Used(bank, slot, BankTable::kFreeSlot);
    }
}

void ChannelCodec::CopyFactory(std::int16_t list, std::int16_t entry, Stored& stored) const {
    const ListArea* area = AreaOf(list, entry);
    const ByteString record = radio_.eepInitial.ReadBlock(EeAdr_Ch(list, entry), area->recordSize);
    std::copy(record.begin(), record.end(), stored.record.begin());
    if (area->flags != 0) {
        const ByteString flags =
            radio_.eepInitial.ReadBlock(EeAdr_Skip(list, entry), area->flagSize);
        std::copy(flags.begin(), flags.end(), stored.flags.begin());
    }
}

void ChannelCodec::EncodeRecord(clsRig_Ch& channel, Stored& stored) {
    const std::int16_t opRef = channel.Ref_FreqOp();
    const std::int16_t dupRef = channel.Ref_FreqDup();
    channel.setFreqOpRef_Pure(opRef);
    channel.setFreqDupRef_Pure(dupRef);

    auto& r = stored.record;
    PutLittle(&r[kByteFreq], 3,
              FreqCount::ToCount(channel.FreqOp_Pure(), channel.FreqOpRef_Pure()));
    r[kByteRefs] = static_cast<std::uint8_t>(channel.FreqOpRef_Pure() |
                                             (channel.FreqDupRef_Pure() << kShiftDupRef) |
                                             (channel.DtcsMode_Pure() << kShiftDtcsMode));
    const std::int16_t mode = channel.ModeNo_Pure();
    r[kByteModes] =
        static_cast<std::uint8_t>(ToneModeBits(channel.ToneMode_Pure()) | (mode << kShiftMode) |
                                  DupDirBits(channel.DupDir_Pure()));
    PutLittle(&r[kByteOffset], 2,
              FreqCount::ToCount(channel.FreqDup_Pure(), channel.FreqDupRef_Pure()));
    r[kByteDtcsCode] = static_cast<std::uint8_t>(channel.DtcsCodeNo_Pure());
    const std::int16_t rptTone = channel.RptToneNo_Pure();
    r[kByteStepTone] = static_cast<std::uint8_t>((channel.TsNo_Pure() & kMaskStep) |
                                                 ((rptTone << kShiftRptToneLow) & 0xF0));
    r[kByteTones] = static_cast<std::uint8_t>(((rptTone >> kShiftRptToneHigh) & kMaskRptToneHigh) |
                                              (channel.CtcssToneNo_Pure() << kShiftCtcss));
    if (IsVfo(channel.ChIdent())) {
        const std::int16_t storedMode = mode == kModeWfm ? kModeFm : mode;
        r[kByteVfoMode] = static_cast<std::uint8_t>(storedMode << kShiftMode);
    } else {
        PutName(&r[kByteName], kNameLength, channel.Name());
    }
}

void ChannelCodec::EncodeFlags(const clsRig_Ch& channel, std::int16_t entry, Stored& stored) {
    stored.flags = {kFlagNoBank, 0};
    if (channel.ChIdent() != clsRig_Ch::kIdentMemory) {
        return;
    }
    const std::int16_t bank = channel.Bank_Pure();
    const std::int16_t slot = channel.BankCh_Pure();
    if (bank < clsRig_Ch::kNoBank && banks_.Bank_Used(bank, slot) == BankTable::kFreeSlot) {
        banks_.setBank_Used(bank, slot, entry);
        stored.flags = {static_cast<std::uint8_t>(bank), static_cast<std::uint8_t>(slot)};
    }
    const std::int16_t skip = channel.SkipM_Pure();
    if (skip == 1) {
        stored.flags[0] |= kBitSkip;
    } else if (skip == 2) {
        stored.flags[0] |= kBitProgramSkip;
    }
}

// A hidden TV channel only gets its flag; its record keeps the frequency and name it held.
void ChannelCodec::EncodeTv(clsRig_Ch& channel, std::int16_t entry) {
    const std::int32_t flagAddress = EeAdr_Skip(ChListType::kTv, entry);
    if (!channel.AppearCh()) {
        static_cast<void>(radio_.eepImage.WriteByte(flagAddress, kBitTvHidden));
        return;
    }
    ByteString record(MemoryMap::kTvRecordSize, 0);
    record[kByteTvMode] = static_cast<std::uint8_t>(channel.TvModeNo_Pure() & kBitTvMode);
    PutLittle(&record[kByteTvFreq], 3, channel.FreqOp_Pure() / kTvUnit);
    PutName(&record[kByteTvName], kTvNameLength, channel.Name());
    static_cast<void>(radio_.eepImage.WriteBlock(EeAdr_Ch(ChListType::kTv, entry), record));
    const std::uint8_t flag = channel.SkipT_Pure() == 1 ? kBitTvSkip : 0;
    static_cast<void>(radio_.eepImage.WriteByte(flagAddress, flag));
}

void ChannelCodec::Write(std::int16_t list, std::int16_t entry, const Stored& stored) {
    const ListArea* area = AreaOf(list, entry);
    const ByteString record(stored.record.begin(), stored.record.begin() + area->recordSize);
    static_cast<void>(radio_.eepImage.WriteBlock(EeAdr_Ch(list, entry), record));
    if (area->flags != 0) {
        const ByteString flags(stored.flags.begin(), stored.flags.begin() + area->flagSize);
        static_cast<void>(radio_.eepImage.WriteBlock(EeAdr_Skip(list, entry), flags));
    }
}
