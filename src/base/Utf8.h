// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>

// UTF-8 read one character at a time. Overlong forms, surrogates, code points above U+10FFFF
// and cut-off sequences are ill-formed; each maximal ill-formed run counts as one character.
namespace Utf8 {

// What Next gives for an ill-formed run; no code point has this value.
inline constexpr char32_t kIllFormed = 0xFFFFFFFF;

// The character that starts at pos, which moves past it (past the whole ill-formed run for
// kIllFormed). pos must be below text.size().
char32_t Next(std::string_view text, std::size_t& pos);

} // namespace Utf8
