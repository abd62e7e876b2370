// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintTable.h"

#include <iosfwd>
#include <string>
#include <vector>

// The print-out as one HTML page: the program line, then per section its title and one table
// with the printed column widths, then the maker's name.
namespace PrintHtmlWriter {

void Write(std::ostream& out, const std::vector<PrintTable>& sections);

// The text with &, <, > and " escaped.
std::string Escape(const std::string& text);

} // namespace PrintHtmlWriter
