// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

// How well one colour reads on another, as the accessibility guidelines count it.
namespace ColourContrast {

// The least ratio for text to read well.
inline constexpr double kReadable = 4.5;

// The contrast ratio of two colours: 1 (the same brightness) to 21 (black on white).
double Ratio(const QColor& a, const QColor& b);

} // namespace ColourContrast
