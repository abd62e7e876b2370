// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintHtmlWriter.h"

#include <ostream>

namespace PrintHtmlWriter {

// Only these four characters are replaced; every other byte, multi-byte UTF-8 included, is copied
// as it is. For example, a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
std::string Escape(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Unlike the text writer, a section is never split into column groups: each section is one table
// whose col elements carry the widths in points (a 1200-twip column gives 60pt). The fixed layout,
// nowrap and hidden overflow make a too-long cell clip rather than widen its column.
void Write(std::ostream& out, const std::vector<PrintTable>& sections) {
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << PrintPageText::kProgram << "</title>\n"
        << "<style>table{border-collapse:collapse;table-layout:fixed;margin-bottom:1em}"
           "td,th{border:1px solid #888;padding:1px 3px;font:9pt sans-serif;text-align:left;"
           "white-space:nowrap;overflow:hidden}</style>\n</head>\n<body>\n<p>"
        << PrintPageText::kProgram << "</p>\n";
    for (const PrintTable& table : sections) {
        out << "<h2>" << Escape(table.title) << "</h2>\n<table>\n";
        for (const PrintColumn& column : table.columns) {
            // Widths come from twips through WidthPoints, so the page keeps the same proportions
            // as the text print-out.
            out << "<col style=\"width:" << column.WidthPoints() << "pt\">\n";
        }
        // Settings tables, whose headings are all empty, get no heading row; their first tr is a
        // data row.
        if (table.HasHeadingRow()) {
            out << "<tr>";
            for (const PrintColumn& column : table.columns) {
                out << "<th>" << Escape(column.heading) << "</th>";
            }
            out << "</tr>\n";
        }
        for (const std::vector<std::string>& row : table.rows) {
            out << "<tr>";
            for (const std::string& cell : row) {
                out << "<td>" << Escape(cell) << "</td>";
            }
            out << "</tr>\n";
        }
        out << "</table>\n";
    }
    // The maker's line closes the page once, after all sections, not after each table.
    out << "<p style=\"text-align:right\">" << PrintPageText::kMaker << "</p>\n</body>\n</html>\n";
}

} // namespace PrintHtmlWriter
