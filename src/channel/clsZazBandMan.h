// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

// A list of frequency ranges (10 Hz units), both bounds inclusive, kept in the order added.
class clsZazBandMan {
public:
    struct Edge {
        std::int32_t low;
        std::int32_t high;
        bool operator==(const Edge&) const = default;
    };

    void Clear();
    void AddEdge(std::int32_t low, std::int32_t high);
    // True when some range holds the frequency; an empty list holds nothing.
    bool InsideEdge(std::int32_t frequency) const;
    const std::vector<Edge>& Edges() const { return edges_; }

private:
    std::vector<Edge> edges_;
};
