// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/RadioText.h"

#include "base/Rig_Table.h"

#include <cstdint>

namespace RadioText {
namespace {

constexpr char32_t kIllFormed = 0xFFFD;
constexpr char kSpace = ' ';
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
constexpr char32_t kFirstPlainLatin = 0x00C0;

struct ContinuationRange {
    std::uint8_t low;
    std::uint8_t high;
};

// How many bytes follow a lead byte and which values the first of them may take, so that
// overlong forms, surrogates and code points above U+10FFFF are ill-formed; 0 for a byte
// that cannot begin a character.
int FollowingBytes(std::uint8_t lead, ContinuationRange& first) {
    first = {0x80, 0xBF};
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        first = lead == 0xE0   ? ContinuationRange{0xA0, 0xBF}
                : lead == 0xED ? ContinuationRange{0x80, 0x9F}
                               : first;
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        first = lead == 0xF0   ? ContinuationRange{0x90, 0xBF}
                : lead == 0xF4 ? ContinuationRange{0x80, 0x8F}
                               : first;
        return 3;
    }
    return 0;
}

// The character at `pos`, which moves past it; an ill-formed run gives kIllFormed.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    ContinuationRange range{};
    const int following = FollowingBytes(lead, range);
    if (following == 0) {
        return kIllFormed;
    }
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (pos >= text.size()) {
            return kIllFormed;
        }
        const auto next = static_cast<std::uint8_t>(text[pos]);
        if (next < range.low || next > range.high) {
            return kIllFormed;
        }
        code = (code << 6) | (next & 0x3F);
        range = {0x80, 0xBF};
        ++pos;
    }
    return code;
}

// The ASCII character a typed character stands for, or 0 when there is none.
char Plain(char32_t c) {
    if (c < 0x80) {
        return static_cast<char>(c);
    }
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

template <typename Shown> std::string Convert(std::string_view text, Shown shown) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = shown(Plain(NextCharacter(text, pos)));
        converted.push_back(c == '\0' ? kSpace : c);
    }
    return converted;
}

} // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        static_cast<void>(NextCharacter(text, pos));
    }
    return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        static_cast<void>(NextCharacter(text, pos));
    }
    return std::string(text.substr(0, pos));
}

std::string NameCharacters(std::string_view text) {
    const RigTables& tables = Rig_Table();
    return Convert(text, [&tables](char c) {
        const auto lower = tables.Tbl_NameLower.find(c);
        if (lower != std::string::npos) {
            return static_cast<char>('A' + lower);
        }
        return c != '\0' && tables.Tbl_NameChars.find(c) != std::string::npos ? c : '\0';
    });
}

std::string CommentCharacters(std::string_view text) {
    return Convert(text, [](char c) { return c >= 0x20 && c <= 0x7E ? c : '\0'; });
}

} // namespace RadioText
