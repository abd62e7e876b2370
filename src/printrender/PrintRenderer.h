// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintPage.h"
#include "print/PrintTable.h"

#include <QByteArray>
#include <QPagedPaintDevice>

#include <vector>

// Draws the print-out on a paged device (a printer or a PDF writer): every section starts on
// a new page with the header "title" left and "Tessarn Revision1.0" right and the maker's
// name right in the footer; each column group is a table block with its heading row, rows
// running on to the next page repeat the heading. A column is widened where a text would not
// fit its width.
class PrintRenderer {
public:
    // The page of the device in points, for the column groups.
    static PrintPage PageOf(const QPagedPaintDevice& device);

    // The table's columns as they are drawn on the device: each at least as wide as its
    // heading and its widest cell in the print-out's font, so that no text is cut.
    static std::vector<PrintColumn> FittedColumns(const PrintTable& table,
                                                  const QPaintDevice& device);

    // False when the device could not be painted on (e.g. the file cannot be created).
    static bool Render(QPagedPaintDevice& device, const std::vector<PrintTable>& sections);

    // The sections as a PDF document on A4 pages with half-inch margins; empty when it could
    // not be drawn.
    static QByteArray Pdf(const std::vector<PrintTable>& sections);
};
