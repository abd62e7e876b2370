// SPDX-License-Identifier: GPL-3.0-or-later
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

void AppendCodeUnit(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (const char digit : Common::HexDigits(unit, 4)) {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    }
}

// The length (2-4) and code point of the UTF-8 character at text[i]; 0 when none starts there.
std::size_t Utf8Character(std::string_view text, std::size_t i, std::uint32_t& code) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Lead bytes below 0xC2 give 0: ASCII and continuation bytes start no multibyte character, and
    // 0xC0 and 0xC1 could only begin overlong two-byte forms.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5   ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 0;
    // A sequence cut off by the end of the text counts as no character, so its lead byte is later
    // escaped alone.
    if (length == 0 || i + length > text.size()) {
        return 0;
    }
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits; for C3 A9 the code is 0xC3 & 0x1F = 3, then (3 <<
        // 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong two-byte forms are already excluded by the lead check; surrogate halves and codes
    // past U+10FFFF are not characters.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool invalid = code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
    return overlong || invalid ? 0 : length;
}

} // namespace

std::string JsonWriter::QuoteUtf8(std::string_view text) {
    std::string quoted = "\"";
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t code = 0;
        const std::size_t length =
            static_cast<unsigned char>(text[i]) >= 0x80 ? Utf8Character(text, i, code) : 0;
        if (length == 0) {
            ++i;
            continue;
        }
        // Quote wraps its result in quotes, so the inner part drops the first and last character.
        const std::string plain = Quote(text.substr(start, i - start));
        quoted += plain.substr(1, plain.size() - 2);
        if (code >= 0x10000) {
            // Example: U+1F600 gives 0xF600 after subtracting 0x10000; 0xF600 >> 10 = 0x3D gives
            // D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
            AppendCodeUnit(quoted, 0xD800 + ((code - 0x10000) >> 10));
            AppendCodeUnit(quoted, 0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            AppendCodeUnit(quoted, code);
        }
        i += length;
        start = i;
    }
    // quoted already holds the opening quote, so only the run's opening quote is dropped and its
    // closing quote ends the result; an empty text gives "".
    const std::string rest = Quote(text.substr(start));
    return quoted + rest.substr(1);
}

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

// Indents two spaces per container still open.
void JsonWriter::NewLine() {
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

// After a Key, the value follows ": " on the same line with no comma. A value at top level gets no
// separator. Inside a container, every element after the first gets a comma, and each element
// starts on a new line; the post-increment counts the element.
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

// The bracket is placed by the enclosing level, as any value is, before the new level is pushed.
void JsonWriter::Open(char bracket, bool isObject) {
    BeforeValue();
    out_ += bracket;
    levels_.push_back({isObject, 0});
}

// Needs an open level. An empty container closes right after its bracket as {} or []. Popping
// first indents the closing bracket at the parent's depth. Closing the outermost container ends
// the output with a newline.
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

// The key counts as the object's element; afterKey_ then keeps the value from counting again or
// breaking the line.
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

void JsonWriter::Utf8Value(std::string_view text) {
    BeforeValue();
    out_ += QuoteUtf8(text);
}

void JsonWriter::Value(std::int64_t number) {
    BeforeValue();
    out_ += std::to_string(number);
}

void JsonWriter::Value(bool flag) {
    BeforeValue();
    out_ += flag ? "true" : "false";
}
