// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (a cell of a file, an argument, a path) as a message shows it, so that it
// can neither steer the terminal nor flood it: each control character is written as an escape
// ("\0", "\t", "\n", "\r", otherwise "\x1b"), each byte of an ill-formed UTF-8 run as "\xff",
// and a text longer than the limit is cut after that many characters with "…".
namespace ShownText {

// Enough for any name, number, option or list a message quotes, short enough for one line.
inline constexpr std::size_t kMaxCharacters = 64;
// Paths are shown longer: deep folders are common.
inline constexpr std::size_t kMaxPathCharacters = 240;

std::string Escaped(std::string_view text, std::size_t maxCharacters = kMaxCharacters);
// The escaped text in double quotes: "\"145.5\"".
std::string Quoted(std::string_view text, std::size_t maxCharacters = kMaxCharacters);
// A path as messages show it.
std::string Path(std::string_view path);

} // namespace ShownText
