// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintPage.h"
#include "print/PrintTable.h"

#include <iosfwd>
#include <vector>

// The print-out as plain text for scripts and comparisons: per section a line "== TITLE",
// then per column group of the page its heading row (when the table has one) and its data
// rows, the cells joined by "|" as they go to the printer, without padding.
namespace PrintTextWriter {

void Write(std::ostream& out, const std::vector<PrintTable>& sections, const PrintPage& page);

} // namespace PrintTextWriter
