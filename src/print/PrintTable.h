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

// A run of neighbouring columns printed as one table block: columns [first, first + count).
struct PrintColumnGroup {
    std::size_t first = 0;
    std::size_t count = 0;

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
// width; a column wider than the page on its own makes a group of its own.
std::vector<PrintColumnGroup> GroupColumns(const std::vector<PrintColumn>& columns,
                                           double printableWidthPoints);
