// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/clsZazBandMan.h"

#include <array>
#include <cstdint>

// The band plan of the radio version in use: legal, blocked and TV-channel ranges, the VFO bands
// present, the number of modes and tuning steps, and the VFO band of a frequency.
// Every option assignment recomputes all derived data (Heal).
class clsRig_Matrix {
public:
    static constexpr std::int16_t kNumBands = 10;

    clsRig_Matrix();

    // Options: read back limited to their range (version 0–15, the others 0–1).
    std::int16_t MtxVerNo() const;
    std::int16_t MtxExpOn() const;
    std::int16_t MtxCellularNg() const;
    std::int16_t MtxTxInh50() const;
    std::int16_t MtxTxInh220() const;
    void setMtxVerNo(std::int16_t value);
    void setMtxExpOn(std::int16_t value);
    void setMtxCellularNg(std::int16_t value);
    void setMtxTxInh50(std::int16_t value);
    void setMtxTxInh220(std::int16_t value);

    // Whether the VFO offers band 0–9; band 10 and any other number: false.
    bool VfoAppear(std::int16_t band) const;
    std::int16_t NumModeNo() const;
    std::int16_t NumTsNo_Norm() const;
    const clsZazBandMan& EdgeOk() const { return edgeOk_; }
    const clsZazBandMan& EdgeNg() const { return edgeNg_; }
    const clsZazBandMan& EdgeTvCh() const { return edgeTvCh_; }
    // The highest VFO band whose start is not above the frequency.
    std::int16_t GetBandNoOfFreq(std::int32_t frequency) const;

    void Heal();

private:
    void HealBandStarts();
    void HealTvEdges();
    void HealLegalEdges();

    std::int16_t verNo_ = 15;
    std::int16_t expOn_ = 0;
    std::int16_t cellularNg_ = 0;
    std::int16_t txInh50_ = 0;
    std::int16_t txInh220_ = 0;

    std::array<bool, kNumBands + 1> vfoAppear_{};
    std::array<std::int32_t, kNumBands> bandStart_{};
    clsZazBandMan edgeOk_;
    clsZazBandMan edgeNg_;
    clsZazBandMan edgeTvCh_;
};
