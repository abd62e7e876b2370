// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintTextWriter.h"

#include <ostream>
#include <string>

namespace PrintTextWriter {
namespace {

// Cells are joined with "|" and no padding, repeated leading columns first. cells[column] is
// unchecked, so every row must have a cell for each index the group names.
void WriteRow(std::ostream& out, const std::vector<std::string>& cells,
              const PrintColumnGroup& group) {
    const char* separator = "";
    for (const std::size_t column : group.Columns()) {
        out << separator << cells[column];
        separator = "|";
    }
    out << '\n';
}

// The headings are gathered into a row of their own so the heading line goes through the same
// WriteRow path as the data.
std::vector<std::string> Headings(const PrintTable& table) {
    std::vector<std::string> headings;
    for (const PrintColumn& column : table.columns) {
        headings.push_back(column.heading);
    }
    return headings;
}

} // namespace

// Each column group is a full pass over the rows: a table wider than the page comes out as several
// blocks, each with its own heading line and every row.
void Write(std::ostream& out, const std::vector<PrintTable>& sections, const PrintPage& page) {
    for (const PrintTable& table : sections) {
        out << "== " << table.title << '\n';
        const std::vector<std::string> headings = Headings(table);
        for (const PrintColumnGroup& group :
             GroupColumns(table.columns, page.PrintableWidth(), table.repeatedColumns)) {
            if (table.HasHeadingRow()) {
                WriteRow(out, headings, group);
            }
            for (const std::vector<std::string>& row : table.rows) {
                WriteRow(out, row, group);
            }
        }
    }
}

} // namespace PrintTextWriter
