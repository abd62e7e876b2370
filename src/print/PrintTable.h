// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// One section of the print-out as data: its title, its columns (heading and width in twips,
// 20 to the point) and its rows of cell texts, each row as long as the column list.
struct PrintColumn {
    std::string heading;
    int widthTwips = 0;

    double WidthPoints() const { return widthTwips / 20.0; }
};

struct PrintTable {
    std::string title;
    std::vector<PrintColumn> columns;
    std::vector<std::vector<std::string>> rows;
    // Leading columns every column group after the first repeats (a channel list's CH or BAND
    // column), so that a continuation page can be read alone.
    std::size_t repeatedColumns = 0;

    // The settings tables have no heading row: all their headings are empty.
    bool HasHeadingRow() const {
        for (const PrintColumn& column : columns) {
            if (!column.heading.empty()) {
                return true;
            }
        }
        return false;
    }
};

// The columns printed as one table block: the repeated leading columns [0, repeated), then the
// run of neighbouring columns [first, first + count).
struct PrintColumnGroup {
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t repeated = 0;

    // The column indices of the block, in print order.
    std::vector<std::size_t> Columns() const {
        std::vector<std::size_t> columns;
        for (std::size_t i = 0; i < repeated; ++i) {
            columns.push_back(i);
        }
        for (std::size_t i = first; i < first + count; ++i) {
            columns.push_back(i);
        }
        return columns;
    }
    bool operator==(const PrintColumnGroup&) const = default;
};

// The page texts: the header of a section ("title||Tessarn Revision1.0", the part after "||"
// right-aligned) and the footer (the maker's name, right-aligned).
namespace PrintPageText {

inline constexpr const char* kProgram = "Tessarn Revision1.0";
inline constexpr const char* kMaker = "Velk Inc.";

inline std::string Header(const std::string& title) {
    return title + "||" + kProgram;
}
inline std::string Footer() {
    return std::string("||") + kMaker;
}

} // namespace PrintPageText

// Splits the columns, in order, into groups whose widths add up to no more than the printable
// width; a column wider than the page on its own makes a group of its own. Every group after the
// first begins with the first `repeated` columns again, their widths counted.
std::vector<PrintColumnGroup> GroupColumns(const std::vector<PrintColumn>& columns,
                                           double printableWidthPoints, std::size_t repeated = 0);
