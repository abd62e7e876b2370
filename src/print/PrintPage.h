// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page as the print-out sees it, in points (1/72 inch).
struct PrintPage {
    double width = 595.0; // A4 portrait
    double height = 842.0;
    double marginLeft = 36.0;
    double marginRight = 36.0;

    double PrintableWidth() const { return width - marginLeft - marginRight; }

    static PrintPage A4Portrait() { return {}; }
    static PrintPage A4Landscape() { return {842.0, 595.0, 36.0, 36.0}; }
};
