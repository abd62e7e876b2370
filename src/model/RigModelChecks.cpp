// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RigModelChecks.h"

#include "base/ChListType.h"
#include "base/Common.h"
#include "base/MemoryMap.h"
#include "channel/clsRig_Ch.h"

#include <algorithm>

namespace {

using namespace InfoAnswer;

constexpr std::int16_t kNoVersion = 15;
constexpr std::int16_t kHighestVersion = 14;

// A set-mode byte of the working image: bit 2 mirrors the expanded coverage, bit 0 is the
// radio's own and goes back to its factory value before a write.
constexpr std::int32_t kOptionByteAddress = 0x2A9E;
constexpr std::int16_t kExpandedBit = 2;
constexpr std::int16_t kRadioOwnedBit = 0;

// Areas a clone write puts back to their factory contents (the radio keeps its own values
// there), and where it notes the first TV channel shown:
//   2A80–2A94  block         2C17, 2D05, 2D06, 2D1D  bytes     2D09–2D0C  block
//   2D1E       lowest shown TV channel
//   2D08       bits 7, 6, 4  2C2A, 2C06, 2C1A        bytes     2A9E       bit 0
//   2B86 (122), 2C2C (20), 2C46 (186), 2D30 (16)     blocks
struct Block {
    std::int32_t start;
    std::int32_t length;
};
constexpr Block kFirstBlocks[] = {{0x2A80, 0x15}, {0x2C17, 1}, {0x2D05, 1},
                                  {0x2D06, 1},    {0x2D09, 4}, {0x2D1D, 1}};
constexpr std::int32_t kFirstTvChAddress = 0x2D1E;
constexpr std::int32_t kFlagsAddress = 0x2D08;
constexpr std::int16_t kFlagsBits[] = {7, 6, 4};
constexpr std::int32_t kLaterBytes[] = {0x2C2A, 0x2C06, 0x2C1A};
constexpr Block kLaterBlocks[] = {
    {0x2B86, 122}, {0x2C2C, 20}, {0x2C46, 186}, {MemoryMap::kMarker, MemoryMap::kMarkerLength}};

// The lists a write makes consistent, with their entry counts. TV channels go last, from the
// highest entry down.
struct ListRange {
    std::int16_t listType;
    std::int16_t count;
};
constexpr ListRange kCaredLists[] = {{ChListType::kVfo, MemoryMap::kVfoCount},
                                     {ChListType::kMemory, MemoryMap::kMemoryCount},
                                     {ChListType::kScanEdge, MemoryMap::kScanEdgeCount},
                                     {ChListType::kCall, MemoryMap::kCallCount}};
constexpr std::int16_t kTvCount = MemoryMap::kTvCount;

std::int16_t BitOf(std::uint8_t byte, int bit) {
    return static_cast<std::int16_t>((byte >> bit) & 1);
}

} // namespace

bool RigModelChecks::RigOpFunc_CheckSubNameLegal(const std::string& subDigits) {
    return subDigits == kLegalSubDigits;
}

std::int16_t RigModelChecks::RigOpFunc_CheckInfoGeneral(const ByteString& ansInfo) const {
    if (ansInfo.size() != kLength) {
        return kIllegalInfo;
    }
    if (Common::BytesToHex(ansInfo, kModelIndex, kCodeLength) != kModelDigits) {
        return kOtherModel;
    }
    if (!RigOpFunc_CheckSubNameLegal(Common::BytesToHex(ansInfo, kSubIndex, kCodeLength))) {
        return kIllegalSubCode;
    }
    if (ansInfo[kVersionIndex] == kNoVersion) {
        return kIllegalInfo;
    }
    return kPass;
}

std::int16_t RigModelChecks::RigOpFunc_CheckInfoToInitInfo(const ByteString& ansInfo) {
    const std::int16_t code = RigOpFunc_CheckInfoGeneral(ansInfo);
    if (code != kPass) {
        return code;
    }
    master_.MatrixObj().setMtxVerNo(
        std::min<std::int16_t>(ansInfo[kVersionIndex], kHighestVersion));
    TakeOverOptions(ansInfo);
    master_.Init_MakeInitial();
    return kPass;
}

std::int16_t RigModelChecks::RigOpFunc_CheckInfoBothReadWrite(const ByteString& ansInfo) {
    const std::int16_t code = RigOpFunc_CheckInfoGeneral(ansInfo);
    if (code != kPass) {
        return code;
    }
    if (ansInfo[kVersionIndex] != master_.MatrixObj().MtxVerNo()) {
        return kVersionMismatch;
    }
    TakeOverOptions(ansInfo);
    return kPass;
}

std::int16_t RigModelChecks::RigOpFunc_CheckInfoToReadOrInfo(const ByteString& ansInfo) {
    return RigOpFunc_CheckInfoBothReadWrite(ansInfo);
}

std::int16_t RigModelChecks::RigOpFunc_CheckInfoToWrite(const ByteString& ansInfo) {
    const std::int16_t code = RigOpFunc_CheckInfoBothReadWrite(ansInfo);
    if (code == kPass) {
        FullCareEepToCloneWrite();
    }
    return code;
}

std::int16_t RigModelChecks::RigOpFunc_CheckReadedData() const {
    return RigOpFunc_CheckReadedData(master_.Radio().eepImage);
}

std::int16_t RigModelChecks::RigOpFunc_CheckReadedData(const clsZazEeprom& image) const {
    const ByteString marker =
        master_.Radio().eepInitial.ReadBlock(MemoryMap::kMarker, MemoryMap::kMarkerLength);
    const bool marked = marker.size() == static_cast<std::size_t>(MemoryMap::kMarkerLength) &&
                        image.ReadBlock(MemoryMap::kMarker, MemoryMap::kMarkerLength) == marker;
    return marked ? kPass : kIllegalData;
}

// The four option flags into the band plan, and the expanded-coverage bit into the image.
void RigModelChecks::TakeOverOptions(const ByteString& ansInfo) {
    clsRig_Matrix& matrix = master_.MatrixObj();
    matrix.setMtxTxInh50(BitOf(ansInfo[kOptionsAIndex], kTxInh50Bit));
    matrix.setMtxTxInh220(BitOf(ansInfo[kOptionsAIndex], kTxInh220Bit));
    matrix.setMtxExpOn(BitOf(ansInfo[kOptionsBIndex], kExpOnBit));
    matrix.setMtxCellularNg(BitOf(ansInfo[kOptionsBIndex], kCellularNgBit));
    (void)master_.Radio().eepImage.WriteBit(kOptionByteAddress, kExpandedBit,
                                            matrix.MtxExpOn() != 0);
}

void RigModelChecks::FullCareEepToCloneWrite() {
    ResetRadioOwnedAreas(FullCareChannels());
}

// Runs every channel of the image through its record's repair and final check, on a copy of
// the master's record so the records on show keep what the user sees. Returns the lowest TV
// channel left shown (0 when none).
std::int16_t RigModelChecks::FullCareChannels() {
    const auto care = [this](std::int16_t listType, std::int16_t entry) {
        clsRig_Ch channel = master_.Channel(ChannelRef::OfEntry(listType, entry));
        master_.Get1Ch(channel, listType, entry);
        channel.FullCare();
        master_.Set1Ch(channel, listType, entry);
        return channel.AppearCh();
    };
    for (const ListRange& list : kCaredLists) {
        for (std::int16_t entry = 0; entry < list.count; ++entry) {
            care(list.listType, entry);
        }
    }
    std::int16_t firstShown = 0;
    for (std::int16_t entry = kTvCount - 1; entry >= 0; --entry) {
        if (care(ChListType::kTv, entry)) {
            firstShown = entry;
        }
    }
    return firstShown;
}

void RigModelChecks::ResetRadioOwnedAreas(std::int16_t firstShownTvCh) {
    clsZazRadio& radio = master_.Radio();
    for (const Block& block : kFirstBlocks) {
        radio.Eep_InitBlock(block.start, block.length);
    }
    (void)radio.eepImage.WriteByte(kFirstTvChAddress, static_cast<std::uint8_t>(firstShownTvCh));
    for (const std::int16_t bit : kFlagsBits) {
        radio.Eep_InitBit(kFlagsAddress, bit);
    }
    for (const std::int32_t address : kLaterBytes) {
        radio.Eep_InitByte(address);
    }
    radio.Eep_InitBit(kOptionByteAddress, kRadioOwnedBit);
    for (const Block& block : kLaterBlocks) {
        radio.Eep_InitBlock(block.start, block.length);
    }
}
