// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// Texts without the spaces that pad them (the record's display strings are padded to their
// column) or without the line ends that close a message.
namespace TextTrim {

inline std::string Left(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

inline std::string Right(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

inline std::string Both(const std::string& text) {
    return Right(Left(text));
}

// The text without any of the characters at either end.
inline std::string Around(const std::string& text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Without spaces and tabs at either end: a typed or imported field.
inline std::string Blanks(const std::string& text) {
    return Around(text, " \t");
}

// Without any white space at either end (line ends included).
inline std::string WhiteSpace(const std::string& text) {
    return Around(text, " \t\r\n\v\f");
}

// The text without the CR and LF characters at its end: a message as one line.
inline std::string WithoutLineEnds(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

} // namespace TextTrim
