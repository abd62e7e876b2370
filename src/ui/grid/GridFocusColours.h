// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPalette>

class QWidget;

// The channel grid's current-row colours. With the focus the row shows the highlight colours;
// without it, a calmer tint (the highlight blended into the base) with the normal text colour,
// still plainly visible against both the base and the alternate rows.
class GridFocusColours {
public:
    // The share of the highlight in the unfocused tint.
    static constexpr double kUnfocusedShare = 0.4;

    // The palette with its inactive highlight colours set to the calm tint.
    static QPalette applied(const QPalette& palette);
    // Gives the widget the calm tint now and again whenever its palette changes (a dark or
    // high-contrast theme chosen while the program runs), so the tint always derives from the
    // colours on show.
    static void Follow(QWidget& view);
    // `over` laid on `under` with the given share (0..1) of `over`.
    static QColor blend(const QColor& over, const QColor& under, double share);
};
