// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text the user types or imports (UTF-8) as the radio holds it: one byte per character.
// Every character takes exactly one place, so counting, cutting and storing agree: a letter
// with an accent, cedilla, stroke or ring becomes its plain letter first ("Ü" → "U",
// "ł" → "l", "ß" → "s", "æ" → "a"), typographic dashes and quotes become "-", "'" and "\"",
// and a character the radio cannot show becomes one space. A byte sequence that is not
// well-formed UTF-8 counts as one character per maximal ill-formed run (and becomes a space).
namespace RadioText {

// The number of characters (code points) of the text.
std::size_t CharacterCount(std::string_view text);

// The first `count` characters of the text, never cut inside one.
std::string FirstCharacters(std::string_view text, std::size_t count);

// Channel name and opening message characters: upper-case letters, digits, + - = * / ( ) : .
// space and the double quote; lower-case letters become upper case.
std::string NameCharacters(std::string_view text);

// Comment characters: printable ASCII (codes 32–126).
std::string CommentCharacters(std::string_view text);

} // namespace RadioText
