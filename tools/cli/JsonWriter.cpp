#include "JsonWriter.h"

#include "base/Common.h"

#include <cctype>

namespace {

// "\u00" and the byte's two hex digits in lower case.
void AppendUnicodeEscape(std::string& out, unsigned char byte) {
    out += "\\u00";
    for (const char digit : Common::HexDigits(byte, 2)) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    }
}

} // namespace

std::string JsonWriter::Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (byte < 0x20 || byte >= 0x7F) {
                AppendUnicodeEscape(quoted, byte);
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

void JsonWriter::NewLine() {
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        return;
    }
    if (levels_.back().count++ > 0) {
        out_ += ',';
    }
    NewLine();
}

void JsonWriter::Open(char bracket, bool isObject) {
    BeforeValue();
    out_ += bracket;
    levels_.push_back({isObject, 0});
}

void JsonWriter::Close(char bracket) {
    const bool empty = levels_.back().count == 0;
    levels_.pop_back();
    if (!empty) {
        NewLine();
    }
    out_ += bracket;
    if (levels_.empty()) {
        out_ += '\n';
    }
}

void JsonWriter::BeginObject() {
    Open('{', true);
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray() {
    Open('[', false);
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    out_ += Quote(name);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Value(std::string_view text) {
    BeforeValue();
    out_ += Quote(text);
}

void JsonWriter::Value(std::int64_t number) {
    BeforeValue();
    out_ += std::to_string(number);
}

void JsonWriter::Value(bool flag) {
    BeforeValue();
    out_ += flag ? "true" : "false";
}
