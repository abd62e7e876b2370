// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text after RFC 4180, read leniently: a UTF-8 byte-order mark is skipped,
// records end with CRLF, LF or CR, a quoted field may hold commas, doubled quotes and line
// breaks, and a quote inside an unquoted field is taken as it stands. Spaces and tabs around a
// field are not part of it unless they stand inside its quotes, as spreadsheets and other
// channel list readers take them.
namespace CsvText {

struct Record {
    int line = 0; // line number (1-based) on which the record starts
    std::vector<std::string> fields;
};

// Reads the records of a text one at a time, so that a large file never lies in memory twice.
// The text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text);

    // The next record, blank lines left out. False at the end of the text, and at a quoted
    // field still open there: error() then names it and errorLine() the line it started on.
    bool Next(Record& record);
    const std::string& error() const { return error_; }
    int errorLine() const { return errorLine_; }

private:
    bool ReadQuoted();
    void EndField();
    bool EndRecord(Record& record);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int recordLine_ = 1;
    std::string field_;
    bool fieldWasQuoted_ = false;
    std::size_t quotedEnd_ = 0; // the field's length at its closing quote
    std::vector<std::string> fields_;
    std::string error_;
    int errorLine_ = 0;
};

struct Table {
    std::vector<Record> records; // blank lines left out
    std::string error;           // empty when the whole text was read
    int errorLine = 0;
};

// Every record of the text. A quoted field still open at the end of the text is an error
// naming the line it started on; the records before it are kept.
Table Read(std::string_view text);

// One record: fields joined by commas, a field quoted (quotes doubled) when it holds a comma,
// a quote or a line break or begins or ends with a space or a tab; ended by CRLF.
std::string WriteRecord(const std::vector<std::string>& fields);

} // namespace CsvText
