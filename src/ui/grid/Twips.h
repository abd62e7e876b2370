// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstdint>

// Lengths as the profile keeps them, in twips (1/1440 inch), and as the screen shows them, in
// pixels. A pixel is a whole number of twips, from the screen's logical dots per inch, so that
// a width read back from the profile gives the pixels it was written from.
class Twips {
public:
    explicit Twips(int dotsPerInch)
        : perPixel_(std::max(1, (1440 + dotsPerInch / 2) / std::max(1, dotsPerInch))) {}

    int PerPixel() const { return perPixel_; }
    // Whole pixels of a length in twips, at least 1.
    int Pixels(std::int32_t twips) const {
        return std::max(1, static_cast<int>((twips + perPixel_ / 2) / perPixel_));
    }
    std::int32_t Of(int pixels) const { return pixels * perPixel_; }

private:
    int perPixel_;
};
