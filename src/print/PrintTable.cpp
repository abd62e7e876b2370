// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintTable.h"

// Example with widths 35, 60, 60 points, a printable width of 100 and repeated 1: the groups are
// {0, 2} and then {2, 1, repeated 1}, with 35 + 60 = 95 points used.
std::vector<PrintColumnGroup> GroupColumns(const std::vector<PrintColumn>& columns,
                                           double printableWidthPoints, std::size_t repeated) {
    std::vector<PrintColumnGroup> groups;
    double repeatedWidth = 0.0;
    for (std::size_t i = 0; i < repeated && i < columns.size(); ++i) {
        repeatedWidth += columns[i].WidthPoints();
    }
    double used = 0.0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double width = columns[i].WidthPoints();
        // The first group never repeats and always takes its first column, even one wider than the
        // page.
        if (groups.empty()) {
            groups.push_back({i, 0});
            used = 0.0;
        } else if (used + width > printableWidthPoints) {
            // A break that falls inside the repeated columns starts a group without repeats, so
            // those columns do not print twice.
            const bool repeats = i >= repeated;
            groups.push_back({i, 0, repeats ? repeated : 0});
            used = repeats ? repeatedWidth : 0.0;
        }
        ++groups.back().count;
        used += width;
    }
    return groups;
}
