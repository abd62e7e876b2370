// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPalette>

// The channel grid's current-row colours. With the focus the row shows the highlight colours;
// without it, a calmer tint (the highlight blended into the base) with the normal text colour,
// still plainly visible against both the base and the alternate rows.
class GridFocusColours {
public:
    // The share of the highlight in the unfocused tint.
    static constexpr double kUnfocusedShare = 0.4;

    // The palette with its inactive highlight colours set to the calm tint.
    static QPalette applied(const QPalette& palette);
    // `over` laid on `under` with the given share (0..1) of `over`.
    static QColor blend(const QColor& over, const QColor& under, double share);
};
