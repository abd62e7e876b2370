// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Comma-separated text after RFC 4180, read leniently: a UTF-8 byte-order mark is skipped,
// records end with CRLF, LF or CR, a quoted field may hold commas, doubled quotes and line
// breaks, and a quote inside an unquoted field is taken as it stands.
namespace CsvText {

struct Record {
    int line = 0; // line number (1-based) on which the record starts
    std::vector<std::string> fields;
};

struct Table {
    std::vector<Record> records; // blank lines left out
    std::string error;           // empty when the whole text was read
    int errorLine = 0;
};

// Every record of the text. A quoted field still open at the end of the text is an error
// naming the line it started on; the records before it are kept.
Table Read(const std::string& text);

// One record: fields joined by commas, a field quoted (quotes doubled) when it holds a comma,
// a quote or a line break; ended by CRLF.
std::string WriteRecord(const std::vector<std::string>& fields);

} // namespace CsvText
