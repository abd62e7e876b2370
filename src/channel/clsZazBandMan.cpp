// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/clsZazBandMan.h"

#include <algorithm>

void clsZazBandMan::Clear() {
    edges_.clear();
}

// No sorting, merging or bounds check happens here: ranges may overlap, and a range with low above
// high holds nothing.
void clsZazBandMan::AddEdge(std::int32_t low, std::int32_t high) {
    edges_.push_back({low, high});
}

bool clsZazBandMan::InsideEdge(std::int32_t frequency) const {
    // This is a linear scan over the ranges in the order they were added, with both bounds
    // inclusive.
    return std::any_of(edges_.begin(), edges_.end(), [frequency](const Edge& edge) {
        return edge.low <= frequency && frequency <= edge.high;
    });
}
