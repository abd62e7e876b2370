// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/CsvText.h"

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

// Reads the text one character at a time; a record is finished at a line break outside quotes.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    CsvText::Table Run() {
        if (text_.compare(0, 3, kBom) == 0) {
            pos_ = 3;
        }
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"' && field_.empty() && !fieldWasQuoted_) {
                if (!ReadQuoted()) {
                    return std::move(table_);
                }
            } else if (c == ',') {
                EndField();
                ++pos_;
            } else if (c == '\r' || c == '\n') {
                EndRecord();
                pos_ += (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ? 2 : 1;
                ++line_;
                recordLine_ = line_;
            } else {
                field_ += c;
                ++pos_;
            }
        }
        if (!fields_.empty() || !field_.empty() || fieldWasQuoted_) {
            EndRecord();
        }
        return std::move(table_);
    }

private:
    // From the opening quote to the closing one; false when the text ends inside the quotes.
    bool ReadQuoted() {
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
                return true;
            }
            if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) {
                ++line_;
            }
            field_ += c;
            ++pos_;
        }
        table_.error = "a quoted field is not closed; add its closing quote";
        table_.errorLine = startLine;
        return false;
    }

    void EndField() {
        fields_.push_back(std::move(field_));
        field_.clear();
        fieldWasQuoted_ = false;
    }

    void EndRecord() {
        const bool quoted = fieldWasQuoted_;
        EndField();
        if (quoted || !IsBlank(fields_)) {
            table_.records.push_back({recordLine_, std::move(fields_)});
        }
        fields_.clear();
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int recordLine_ = 1;
    std::string field_;
    bool fieldWasQuoted_ = false;
    std::vector<std::string> fields_;
    CsvText::Table table_;
};

// A field that starts with the byte-order mark is quoted too, so that at the start of a file
// the mark is not taken for one and dropped.
bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos || field.compare(0, 3, kBom) == 0;
}

} // namespace

CsvText::Table CsvText::Read(const std::string& text) {
    return Reader(text).Run();
}

std::string CsvText::WriteRecord(const std::vector<std::string>& fields) {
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
