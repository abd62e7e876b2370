// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/CsvText.h"

#include <utility>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr const char* kSpaces = " \t";

bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// A field that starts with the byte-order mark is quoted too, so that at the start of a file
// the mark is not taken for one and dropped; one with a space or tab at either end, so that
// they are read back.
bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos ||
           field.compare(0, kBom.size(), kBom) == 0 ||
           (!field.empty() && (IsSpace(field.front()) || IsSpace(field.back())));
}

} // namespace

namespace CsvText {

Reader::Reader(std::string_view text) : text_(text) {
    if (text_.substr(0, kBom.size()) == kBom) {
        pos_ = kBom.size();
    }
}

bool Reader::Next(Record& record) {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        const bool opensQuote =
            c == '"' && !fieldWasQuoted_ && field_.find_first_not_of(kSpaces) == std::string::npos;
        if (opensQuote) {
            field_.clear();
            if (!ReadQuoted()) {
                return false;
            }
        } else if (c == ',') {
            EndField();
            ++pos_;
        } else if (c == '\r' || c == '\n') {
            pos_ += (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ? 2 : 1;
            const bool done = EndRecord(record);
            ++line_;
            recordLine_ = line_;
            if (done) {
                return true;
            }
        } else {
            field_ += c;
            ++pos_;
        }
    }
    if (!fields_.empty() || !field_.empty() || fieldWasQuoted_) {
        return EndRecord(record);
    }
    return false;
}

// From the opening quote to the closing one; false when the text ends inside the quotes.
bool Reader::ReadQuoted() {
    const int startLine = line_;
    ++pos_;
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '"') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                field_ += '"';
                pos_ += 2;
                continue;
            }
            ++pos_;
            fieldWasQuoted_ = true;
            quotedEnd_ = field_.size();
            return true;
        }
        if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) {
            ++line_;
        }
        field_ += c;
        ++pos_;
    }
    error_ = "a quoted field is not closed; add its closing quote";
    errorLine_ = startLine;
    pos_ = text_.size();
    return false;
}

// The spaces and tabs around the field go, except those inside its quotes.
void Reader::EndField() {
    const std::size_t keep = fieldWasQuoted_ ? quotedEnd_ : 0;
    std::size_t end = field_.size();
    while (end > keep && IsSpace(field_[end - 1])) {
        --end;
    }
    field_.erase(end);
    if (!fieldWasQuoted_) {
        field_.erase(0, field_.find_first_not_of(kSpaces));
    }
    fields_.push_back(std::move(field_));
    field_.clear();
    fieldWasQuoted_ = false;
    quotedEnd_ = 0;
}

// False for a blank line, which is no record.
bool Reader::EndRecord(Record& record) {
    const bool quoted = fieldWasQuoted_;
    EndField();
    const bool kept = quoted || !IsBlank(fields_);
    if (kept) {
        record.line = recordLine_;
        record.fields = std::move(fields_);
    }
    fields_.clear();
    return kept;
}

Table Read(std::string_view text) {
    Table table;
    Reader reader(text);
    for (Record record; reader.Next(record);) {
        table.records.push_back(std::move(record));
    }
    table.error = reader.error();
    table.errorLine = reader.errorLine();
    return table;
}

std::string WriteRecord(const std::vector<std::string>& fields) {
    // A lone empty field is quoted, or the record would read back as a blank line.
    if (IsBlank(fields)) {
        return "\"\"\r\n";
    }
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
            out += field;
            continue;
        }
        out += '"';
        for (const char c : field) {
            out += c;
            if (c == '"') {
                out += '"';
            }
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

} // namespace CsvText
