// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintTable.h"

std::vector<PrintColumnGroup> GroupColumns(const std::vector<PrintColumn>& columns,
                                           double printableWidthPoints) {
    std::vector<PrintColumnGroup> groups;
    double used = 0.0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double width = columns[i].WidthPoints();
        if (groups.empty() || used + width > printableWidthPoints) {
            groups.push_back({i, 0});
            used = 0.0;
        }
        ++groups.back().count;
        used += width;
    }
    return groups;
}
