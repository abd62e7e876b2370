// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strict little JSON reader for the tests: it refuses anything RFC 8259 does not allow
// (raw control characters in strings, trailing commas, bad escapes, leading zeros, trailing
// text), so a test that parses the tool's output also checks that the output is valid JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Holds one parsed value of any kind. Only the fields for its kind are set: flag for Bool, number
// and isInteger for Number, text for String, items for Array, and members for Object. The other
// fields keep their defaults.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    // True when the number had neither a fraction nor an exponent. So "5" gives true, while "5.0"
    // and "5e0" give false, though number is 5 in each case.
    bool isInteger = false;
    std::string text; // strings: \u00XX escapes give the single byte XX, higher ones UTF-8
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members; // in file order

    // Scans linearly and returns the first member with that key, or nullptr. Objects built by
    // JsonReader hold each key once, so the first match is also the only one.
    const JsonValue* Find(std::string_view key) const {
        for (const auto& [name, value] : members) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    // Gives the names in file order, so a test can check the order in which the tool wrote its
    // keys.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& member : members) {
            keys.push_back(member.first);
        }
        return keys;
    }
};

class JsonReader {
public:
    // The value, or nothing when the text is not exactly one valid JSON value (surrounding
    // white space allowed). Duplicate keys in an object are refused as well.
    static std::optional<JsonValue> Parse(std::string_view text) {
        JsonReader reader(text);
        JsonValue value;
        reader.SkipSpace();
        // The top value starts at depth 0. Each ReadObject or ReadArray passes depth + 1 to the
        // values it contains.
        if (!reader.ReadValue(value, 0)) {
            return std::nullopt;
        }
        reader.SkipSpace();
        // Any text left after the value and its trailing white space makes the whole input fail,
        // as in "1 2" or "{}x".
        if (reader.pos_ != text.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    // This is the deepest level ReadValue accepts. A value at depth 65 is refused, which bounds
    // the recursion through ReadObject and ReadArray so that deeply nested input fails rather than
    // recursing without end.
    static constexpr int kMaxDepth = 64;

    explicit JsonReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Returns '\0' past the end. That character matches none of the characters the readers look
    // for, so running out of text ends every loop and fails the value being read.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace() {
        // Only these four characters are white space in JSON. Any other, such as a form feed, is
        // left in place and then refused by whatever reads next.
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++pos_;
        }
    }
    // Compares just the word at the current position, so a cut-off "tru" or "nul" fails.
    // Characters after the word are not checked here: "truex" is refused later, when the caller
    // finds no separator or end.
    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

    bool ReadValue(JsonValue& value, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        // The first character decides the kind. Anything else, including the '\0' that Peek gives
        // at the end, goes to ReadNumber, which refuses whatever cannot begin a number.
        switch (Peek()) {
        case '{':
            return ReadObject(value, depth);
        case '[':
            return ReadArray(value, depth);
        case '"':
            value.kind = JsonValue::Kind::String;
            return ReadString(value.text);
        case 't':
            // The kind is set before the literal is checked. If the check fails, Parse discards
            // the whole value, so a half-set value is never returned.
            value.kind = JsonValue::Kind::Bool;
            value.flag = true;
            return Literal("true");
        case 'f':
            value.kind = JsonValue::Kind::Bool;
            return Literal("false");
        case 'n':
            // Leaves kind at its default, Null.
            return Literal("null");
        default:
            return ReadNumber(value);
        }
    }

    bool ReadObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        // Skips the '{' that ReadValue has already seen.
        ++pos_;
        SkipSpace();
        // Only an empty object may close at once. After a comma the loop demands another key, so
        // "{\"a\":1,}" is refused.
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            std::string key;
            // Duplicate keys are caught by searching the members read so far. In {"a":1,"a":2} the
            // second "a" is found and the object fails.
            if (Peek() != '"' || !ReadString(key) || value.Find(key) != nullptr) {
                return false;
            }
            SkipSpace();
            if (Peek() != ':') {
                return false;
            }
            ++pos_;
            SkipSpace();
            JsonValue member;
            if (!ReadValue(member, depth + 1)) {
                return false;
            }
            value.members.emplace_back(std::move(key), std::move(member));
            SkipSpace();
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') {
                return false;
            }
            ++pos_;
        }
    }

    // Follows the same rules as ReadObject, without keys: "[]" and "[1,2]" pass, while "[1,]" and
    // "[1 2]" fail.
    bool ReadArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++pos_;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            JsonValue item;
            if (!ReadValue(item, depth + 1)) {
                return false;
            }
            value.items.push_back(std::move(item));
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            if (Peek() != ',') {
                return false;
            }
            ++pos_;
        }
    }

    // Returns the value of one hexadecimal digit in either letter case, or -1 for any other
    // character.
    static int HexValue(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }

    // Called with pos_ just past the 'u'. It first needs exactly four hex digits, and a short or
    // non-hex run fails.
    bool ReadUnicodeEscape(std::string& out) {
        if (pos_ + 4 > text_.size()) {
            return false;
        }
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(text_[pos_++]);
            if (digit < 0) {
                return false;
            }
            code = code * 16 + digit;
        }
        if (code <= 0xFF) {
            out += static_cast<char>(code); // the radio's single-byte characters
            return true;
        }
        if (code >= 0xD800 && code <= 0xDBFF) { // a character beyond U+FFFF: a low half follows
            if (pos_ + 2 > text_.size() || text_.compare(pos_, 2, "\\u") != 0) {
                return false;
            }
            pos_ += 2;
            const std::size_t before = pos_;
            int lowCode = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = pos_ < text_.size() ? HexValue(text_[pos_++]) : -1;
                if (digit < 0) {
                    return false;
                }
                lowCode = lowCode * 16 + digit;
            }
            if (lowCode < 0xDC00 || lowCode > 0xDFFF || pos_ != before + 4) {
                return false;
            }
            // Joins the halves. For example, D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (lowCode - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        AppendUtf8(out, code); // a text the tool read as UTF-8 (a CSV file's cells, messages)
        return true;
    }

    // Only receives codes from 0x100 upward, since smaller codes were appended as single bytes. It
    // writes two bytes below 0x800, three below 0x10000 and four above that, adding the last
    // continuation byte after the branches. For example, 0x20AC gives 0xE2 0x82 0xAC.
    static void AppendUtf8(std::string& out, int code) {
        if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (code & 0x3F));
    }

    // Called with pos_ at the opening quote. It appends the decoded text to out and leaves pos_
    // just after the closing quote. Bytes from 0x80 upward are copied unchanged, without checking
    // that they form valid UTF-8.
    bool ReadString(std::string& out) {
        ++pos_;
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            // Raw control characters below 0x20, including a literal newline or tab, are not
            // allowed inside a JSON string and fail the read.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character of the text has no escape to complete.
            if (AtEnd()) {
                return false;
            }
            const char escape = text_[pos_++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                if (!ReadUnicodeEscape(out)) {
                    return false;
                }
                break;
            // Any other escape letter, such as \x or \', is refused.
            default:
                return false;
            }
        }
        // Reaching here means the text ran out before the closing quote.
        return false;
    }

    // Succeeds only when at least one digit was consumed.
    bool ReadDigits() {
        const std::size_t start = pos_;
        while (Peek() >= '0' && Peek() <= '9') {
            ++pos_;
        }
        return pos_ > start;
    }

    // Follows the JSON number grammar. It reads an optional minus, then either a lone 0 or digits
    // starting from 1 to 9. An optional fraction and an optional exponent follow, and each needs
    // at least one digit.
    bool ReadNumber(JsonValue& value) {
        const std::size_t start = pos_;
        if (Peek() == '-') {
            ++pos_;
        }
        // A leading 0 ends the integer part. In "01" the number read is 0, and the "1" left over
        // makes the caller fail, so leading zeros are refused.
        if (Peek() == '0') {
            ++pos_;
        } else if (!ReadDigits()) {
            return false;
        }
        value.isInteger = true;
        if (Peek() == '.') {
            ++pos_;
            value.isInteger = false;
            if (!ReadDigits()) {
                return false;
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            value.isInteger = false;
            if (Peek() == '+' || Peek() == '-') {
                ++pos_;
            }
            if (!ReadDigits()) {
                return false;
            }
        }
        value.kind = JsonValue::Kind::Number;
        // Only the span just checked is converted, so stod never sees any of the text that follows
        // it.
        value.number = std::stod(std::string(text_.substr(start, pos_ - start)));
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};
