// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/RadioText.h"

#include "base/Rig_Table.h"
#include "base/Utf8.h"

#include <string_view>

namespace RadioText {
namespace {

constexpr char kSpace = ' ';
// Marks table slots whose character has no plain letter; Plain turns it into 0.
constexpr char kNone = '_'; // no plain letter in the tables below

// Plain letters of U+00C0–U+017F (Latin-1 letters and Latin Extended-A), eight per group.
constexpr std::string_view kPlainLatin = "AAAAAAAC"
                                         "EEEEIIII"
                                         "DNOOOOO_" // U+00D7 multiplication sign
                                         "OUUUUYTs"
                                         "aaaaaaac"
                                         "eeeeiiii"
                                         "dnooooo_" // U+00F7 division sign
                                         "ouuuuyty"
                                         "AaAaAaCc" // U+0100
                                         "CcCcCcDd"
                                         "DdEeEeEe"
                                         "EeEeGgGg"
                                         "GgGgHhHh"
                                         "IiIiIiIi"
                                         "IiIiJjKk"
                                         "kLlLlLlL"
                                         "lLlNnNnN"
                                         "nnNnOoOo"
                                         "OoOoRrRr"
                                         "RrSsSsSs"
                                         "SsTtTtTt"
                                         "UuUuUuUu"
                                         "UuUuWwYy"
                                         "YZzZzZzs";
// The 24 groups of eight cover 192 code points, U+00C0 to U+017F; the index is the code point
// minus this, so U+00DC is index 28, the fifth letter of the fourth group, 'U'.
constexpr char32_t kFirstPlainLatin = 0x00C0;

// The ASCII character a typed character stands for, or 0 when there is none.
char Plain(char32_t c) {
    // ASCII passes unchanged, control characters included; the filter given to Convert decides
    // what stays.
    if (c < 0x80) {
        return static_cast<char>(c);
    }
    // Code points from U+0180 on fail the size test and go on to the switch.
    if (c >= kFirstPlainLatin && c - kFirstPlainLatin < kPlainLatin.size()) {
        const char plain = kPlainLatin[c - kFirstPlainLatin];
        return plain == kNone ? '\0' : plain;
    }
    switch (c) {
    case 0x00A0: // no-break space
        return kSpace;
    case 0x2010: // hyphen, non-breaking hyphen, figure dash, en dash, em dash, minus sign
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
        return '-';
    case 0x2018: // single quotation marks
    case 0x2019:
        return '\'';
    case 0x201C: // double quotation marks
    case 0x201D:
        return '"';
    default:
        return '\0';
    }
}

// Each code point produces exactly one byte, so the result has as many bytes as CharacterCount
// gives; a 0 from Plain or from the filter becomes a space.
template <typename Shown> std::string Convert(std::string_view text, Shown shown) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = shown(Plain(Utf8::Next(text, pos)));
        converted.push_back(c == '\0' ? kSpace : c);
    }
    return converted;
}

} // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // The count grows in the loop increment, once per Next call, and Next moves pos past one
    // character.
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        static_cast<void>(Utf8::Next(text, pos));
    }
    return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        static_cast<void>(Utf8::Next(text, pos));
    }
    // The bytes are returned as typed, without conversion; a count of 0 gives an empty text.
    return std::string(text.substr(0, pos));
}

std::string NameCharacters(std::string_view text) {
    const RigTables& tables = Rig_Table();
    // Lower-case letters are looked up first and mapped by position, so "é" becomes 'e' through
    // Plain and then 'E'; any other character must be in Tbl_NameChars.
    return Convert(text, [&tables](char c) {
        const auto lower = tables.Tbl_NameLower.find(c);
        if (lower != std::string::npos) {
            return static_cast<char>('A' + lower);
        }
        // The '\0' test keeps a character without a plain form as 0, which Convert writes as a
        // space.
        return c != '\0' && tables.Tbl_NameChars.find(c) != std::string::npos ? c : '\0';
    });
}

std::string CommentCharacters(std::string_view text) {
    // A tab, being below 0x20, becomes a space.
    return Convert(text, [](char c) { return c >= 0x20 && c <= 0x7E ? c : '\0'; });
}

} // namespace RadioText
