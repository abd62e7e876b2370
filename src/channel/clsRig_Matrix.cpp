// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/clsRig_Matrix.h"

#include "channel/VersionPlan.h"

#include <algorithm>

namespace {

constexpr std::int16_t kMaxVersion = 15;
constexpr std::int16_t kUnknownVersion = 15;
constexpr std::int16_t kFullVersion = 0; // the only version with the "Auto" step and mode

// Start of each VFO band (10 Hz); band 3 depends on the version.
constexpr std::array<std::int32_t, clsRig_Matrix::kNumBands> kBandStarts = {
    0, 162500, 3500000, 0, 10800000, 13600000, 22200000, 25500000, 38300000, 55000000};
constexpr std::int16_t kFmBand = 3;

constexpr std::int32_t kTvLowFrom = 4000000;
constexpr std::int32_t kTvLowTo = 22999999;
constexpr std::int32_t kTvHighFrom = 45000000;
constexpr std::int32_t kTvHighTo = 99999999;
constexpr std::int32_t kTvHighToCellularBlocked = 80999999;

constexpr std::int32_t kExpandedFrom = 49500;
constexpr std::int32_t kExpandedTo = 99999999;

constexpr clsZazBandMan::Edge kCellularEdges[] = {{82400000, 84899999}, {86900000, 89399999}};

std::int16_t Flag(std::int16_t value) {
    return std::clamp<std::int16_t>(value, 0, 1);
}

} // namespace

// Heal runs here so the band starts, legal ranges and VFO flags are filled before the first read;
// with the default version 15 no expansion is applied.
clsRig_Matrix::clsRig_Matrix() {
    Heal();
}

std::int16_t clsRig_Matrix::MtxVerNo() const {
    // The raw value is stored unchanged and limited only when read, so after setMtxVerNo(20) this
    // reads 15 and the plan of version 15 is used.
    return std::clamp<std::int16_t>(verNo_, 0, kMaxVersion);
}
std::int16_t clsRig_Matrix::MtxExpOn() const {
    // Flag limits to 0 … 1: a stored 5 reads as 1 and a stored -3 as 0, so every "== 1" test below
    // means "on".
    return Flag(expOn_);
}
std::int16_t clsRig_Matrix::MtxCellularNg() const {
    return Flag(cellularNg_);
}
std::int16_t clsRig_Matrix::MtxTxInh50() const {
    return Flag(txInh50_);
}
std::int16_t clsRig_Matrix::MtxTxInh220() const {
    return Flag(txInh220_);
}

void clsRig_Matrix::setMtxVerNo(std::int16_t value) {
    // Each option setter stores the raw value and then rebuilds all derived data, because band
    // starts, legal ranges and TV ranges depend on these options.
    verNo_ = value;
    Heal();
}
void clsRig_Matrix::setMtxExpOn(std::int16_t value) {
    expOn_ = value;
    Heal();
}
void clsRig_Matrix::setMtxCellularNg(std::int16_t value) {
    cellularNg_ = value;
    Heal();
}
void clsRig_Matrix::setMtxTxInh50(std::int16_t value) {
    txInh50_ = value;
    Heal();
}
void clsRig_Matrix::setMtxTxInh220(std::int16_t value) {
    txInh220_ = value;
    Heal();
}

bool clsRig_Matrix::VfoAppear(std::int16_t band) const {
    // The array has one more entry than there are bands, and Heal always sets that extra entry to
    // false, so band 10 is a valid index that reads false.
    if (band < 0 || band > kNumBands) {
        return false;
    }
    return vfoAppear_[static_cast<std::size_t>(band)];
}

std::int16_t clsRig_Matrix::NumModeNo() const {
    // Only the full version adds the extra "Auto" choice, so it has one more mode and one more
    // tuning step than every other version.
    return MtxVerNo() == kFullVersion ? 4 : 3;
}

std::int16_t clsRig_Matrix::NumTsNo_Norm() const {
    return MtxVerNo() == kFullVersion ? 14 : 13;
}

std::int16_t clsRig_Matrix::GetBandNoOfFreq(std::int32_t frequency) const {
    // The scan stops at the first band whose start is above the frequency, so the starts are taken
    // in ascending order. Example: 200000 passes band 1's start 162500, stops at band 2's start
    // 3500000, and gives band 1.
    std::int16_t band = 0;
    while (band < kNumBands - 1 && frequency >= bandStart_[static_cast<std::size_t>(band) + 1]) {
        ++band;
    }
    return band;
}

void clsRig_Matrix::Heal() {
    // All bands are marked present first, because HealLegalEdges only clears the entries of the
    // absent bands and never sets any back.
    vfoAppear_.fill(true);
    vfoAppear_[kNumBands] = false;
    HealBandStarts();
    HealTvEdges();
    HealLegalEdges();
    // The blocked list is rebuilt from empty on every Heal, so turning the cellular option off
    // removes both cellular ranges again.
    edgeNg_.Clear();
    if (MtxCellularNg() == 1) {
        for (const auto& edge : kCellularEdges) {
            edgeNg_.AddEdge(edge.low, edge.high);
        }
    }
}

void clsRig_Matrix::HealBandStarts() {
    bandStart_ = kBandStarts;
    // Band 3 is the only start that varies by version, so the fixed table is copied first and that
    // entry is then overwritten.
    bandStart_[kFmBand] = FmBandStartOf(MtxVerNo());
}

void clsRig_Matrix::HealTvEdges() {
    edgeTvCh_.Clear();
    edgeTvCh_.AddEdge(kTvLowFrom, kTvLowTo);
    // With cellular blocking on, the upper TV range ends at 80999999, below the first cellular
    // range that starts at 82400000.
    edgeTvCh_.AddEdge(kTvHighFrom, MtxCellularNg() == 1 ? kTvHighToCellularBlocked : kTvHighTo);
}

void clsRig_Matrix::HealLegalEdges() {
    edgeOk_.Clear();
    const VersionPlan& plan = VersionPlanOf(MtxVerNo());
    // Expansion replaces the version's legal ranges with one wide range, and the early return
    // skips the removal of absent bands, so every VFO band stays present. Expansion is ignored for
    // the unknown version.
    if (MtxVerNo() != kUnknownVersion && MtxExpOn() == 1) {
        edgeOk_.AddEdge(kExpandedFrom, kExpandedTo);
        return;
    }
    for (const auto& edge : plan.legalEdges) {
        edgeOk_.AddEdge(edge.low, edge.high);
    }
    for (const std::int16_t band : plan.absentBands) {
        vfoAppear_[static_cast<std::size_t>(band)] = false;
    }
}
