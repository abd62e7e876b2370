// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/clsRig_Master.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

// A master on its own radio, set up for one radio version with the factory image loaded.
class MasterTest : public ::testing::Test {
protected:
    // These are the start addresses of each list's records and flag bytes in the image. The
    // helpers below step through them at 16 bytes per memory or VFO record, 8 per TV record and 2
    // flag bytes per memory.
    static constexpr std::int32_t kMemory = 0x0000, kMemoryFlags = 0x2260;
    static constexpr std::int32_t kScanEdge = 0x1F40, kScanEdgeFlags = 0x2648;
    static constexpr std::int32_t kCall = 0x2800, kCallFlags = 0x26AE;
    static constexpr std::int32_t kVfo = 0x26C0;
    static constexpr std::int32_t kTv = 0x2850, kTvFlags = 0x2B40;

    clsRig_Master master;

    // Returns the working image the master encodes into and decodes from; eepInitial holds the
    // factory copy.
    clsZazEeprom& image() { return master.Radio().eepImage; }

    // The version is set first because Init_MakeInitial builds the factory image and the records
    // from the current band plan.
    void StartVersion(std::int16_t version) {
        master.MatrixObj().setMtxVerNo(version);
        master.Init_MakeInitial();
    }

    // WriteByte returns 0 on success. An ASSERT failure inside this void helper ends only the
    // helper, so the calling test goes on unless it checks for fatal failures.
    void Poke(std::int32_t address, std::initializer_list<int> bytes) {
        for (int value : bytes) {
            ASSERT_EQ(image().WriteByte(address++, static_cast<std::uint8_t>(value)), 0);
        }
    }

    // FillBlock likewise returns 0 on success.
    void PokeFill(std::int32_t address, int value, std::int32_t length) {
        ASSERT_EQ(image().FillBlock(address, static_cast<std::uint8_t>(value), length), 0);
    }

    int Peek(std::int32_t address) { return image().ReadByte(address); }

    ByteString Bytes(std::int32_t address, std::int32_t length) {
        return image().ReadBlock(address, length);
    }

    static std::int32_t MemoryRecord(int n) { return kMemory + 16 * n; }
    static std::int32_t MemoryFlags(int n) { return kMemoryFlags + 2 * n; }
    static std::int32_t TvRecord(int n) { return kTv + 8 * n; }
    static std::int32_t VfoRecord(int n) { return kVfo + 16 * n; }
};

// Every stored field of a record as its properties read it back.
struct ChannelFields {
    bool appear;
    std::int32_t freqOp, freqDup;
    std::int16_t dupDir, ts, toneMode, dtcsMode, dtcsCode, rptTone, ctcssTone, bank, bankCh, mode,
        tvMode, skipM, skipT;
    std::string name;

    // Copies every stored property so two records compare with one ==. PrintTo shows all the
    // fields when they differ.
    static ChannelFields Of(const clsRig_Ch& c) {
        return {c.AppearCh(),
                c.FreqOp_Pure(),
                c.FreqDup_Pure(),
                c.DupDir_Pure(),
                c.TsNo_Pure(),
                c.ToneMode_Pure(),
                c.DtcsMode_Pure(),
                c.DtcsCodeNo_Pure(),
                c.RptToneNo_Pure(),
                c.CtcssToneNo_Pure(),
                c.Bank_Pure(),
                c.BankCh_Pure(),
                c.ModeNo_Pure(),
                c.TvModeNo_Pure(),
                c.SkipM_Pure(),
                c.SkipT_Pure(),
                c.Name()};
    }
    bool operator==(const ChannelFields&) const = default;
};

// gtest finds PrintTo by argument lookup and uses it in failure messages in place of a raw byte
// dump.
inline void PrintTo(const ChannelFields& f, std::ostream* os) {
    *os << "{appear " << f.appear << ", op " << f.freqOp << ", dup " << f.freqDup << "/" << f.dupDir
        << ", ts " << f.ts << ", tone " << f.toneMode << ", dtcs " << f.dtcsMode << "/"
        << f.dtcsCode << ", rpt " << f.rptTone << ", ctcss " << f.ctcssTone << ", bank " << f.bank
        << "/" << f.bankCh << ", mode " << f.mode << ", tv " << f.tvMode << ", skip " << f.skipM
        << "/" << f.skipT << ", name '" << f.name << "'}";
}
