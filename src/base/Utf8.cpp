// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Utf8.h"

#include <cstdint>

namespace Utf8 {
namespace {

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

} // namespace

char32_t Next(std::string_view text, std::size_t& pos) {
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

} // namespace Utf8
