// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Each sRGB channel is first made linear, then weighted with green counting most. White gives 1
// and black gives 0.
double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double ColourContrast::Ratio(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    // The 0.05 added to both sides bounds the ratio: white on black gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}
