// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A small streaming JSON writer with two-space indentation. Texts are single-byte characters
// (the radio's names and comments); every byte outside printable ASCII is written as a \u
// escape of the same code, so the output is plain ASCII and always valid JSON.
// The caller nests Begin/End calls correctly and gives a Key before every value in an object.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Value(std::string_view text);
    void Value(const char* text) { Value(std::string_view(text)); }
    void Value(const std::string& text) { Value(std::string_view(text)); }
    void Value(std::int64_t number);
    void Value(std::int32_t number) { Value(static_cast<std::int64_t>(number)); }
    void Value(std::int16_t number) { Value(static_cast<std::int64_t>(number)); }
    void Value(bool flag);
    // A text in UTF-8 (a CSV file's cells, messages): each character as one \u escape (two for
    // one beyond U+FFFF); a byte that starts no valid UTF-8 character as \u00XX.
    void Utf8Value(std::string_view text);

    template <typename T> void Field(std::string_view name, const T& value) {
        Key(name);
        Value(value);
    }

    // The quoted and escaped form of a text.
    static std::string Quote(std::string_view text);
    static std::string QuoteUtf8(std::string_view text);

private:
    struct Level {
        bool isObject;
        int count;
    };

    void BeforeValue();
    void Open(char bracket, bool isObject);
    void Close(char bracket);
    void NewLine();

    std::string& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};
