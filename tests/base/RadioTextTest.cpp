// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/RadioText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Characters, not bytes: a well-formed sequence is one character, an ill-formed run is one
// character too, and cutting never splits a sequence.
TEST(RadioText, CountsAndCutsCharacters) {
    const struct {
        const char* text;
        std::size_t count;
        const char* firstThree;
    } cases[] = {
        {"", 0, ""},
        {"abcd", 4, "abc"},
        {"\xC3\xBC"
         "n\xC3\xAF"
         "code",
         7,
         "\xC3\xBC"
         "n\xC3\xAF"},                                                               // ünïcode
        {"\xC3\x9F\xC5\x82\xC3\xA9", 3, "\xC3\x9F\xC5\x82\xC3\xA9"},                 // ßłé
        {"\xE6\x9D\xB1\xE4\xBA\xAC!!", 4, "\xE6\x9D\xB1\xE4\xBA\xAC!"},              // 東京!!
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}, // two emoji
        {"a\xFF\xFE"
         "b",
         4, "a\xFF\xFE"}, // two stray bytes
        {"\xE2\x82"
         "ab",
         3,
         "\xE2\x82"
         "ab"},                              // a cut-off sequence, then two letters
        {"\xF0\x9F\x98", 1, "\xF0\x9F\x98"}, // cut off at the end
        {"\xED\xA0\x80"
         "a",
         4, "\xED\xA0\x80"},                     // a surrogate: three bad bytes
        {"\xF4\x90\x80\x80", 4, "\xF4\x90\x80"}, // above U+10FFFF: four bad bytes
        {"\xE0\x80\xAF", 3, "\xE0\x80\xAF"},     // overlong: three bad bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RadioText::CharacterCount(c.text), c.count) << c.text;
        EXPECT_EQ(RadioText::FirstCharacters(c.text, 3), c.firstThree) << c.text;
    }
}

// One character in, one character out: every converted text has as many bytes as the typed
// text has characters.
TEST(RadioText, ConvertsEachCharacterToOne) {
    const struct {
        const char* text;
        const char* name;
        const char* comment;
    } cases[] = {
        {"\xC3\x9C"
         "ber Caf\xC3\xA9",
         "UBER CAFE", "Uber Cafe"}, // Über Café
        {"Stra\xC3\x9F"
         "e",
         "STRASE", "Strase"}, // Straße
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA \xC4\x98",
         "LODZ E", "Lodz E"},                                    // Łódź Ę
        {"\xC3\x86\xC3\x98\xC3\x85 \xC3\xBE", "AOA T", "AOA t"}, // ÆØÅ þ
        {"\xD0\x9C\xD0\xB8\xD1\x80 1", "    1", "    1"},        // Мир 1
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "  ", "  "},                // 東京
        {"73\xF0\x9F\x98\x80!", "73  ", "73 !"},                 // 73😀!
        {"\xC3\x97\xC3\xB7", "  ", "  "},                        // × ÷
        {"\xE2\x80\x9C"
         "a\xE2\x80\x9D\xE2\x80\x93\xE2\x80\x99",
         "\"A\"- ", "\"a\"-'"}, // “a”–’
        {"\xC2\xA0"
         "x\t~",
         " X  ", " x ~"}, // no-break space
        {"a\xFF\xE2\x82"
         "b",
         "A  B", "a  b"}, // ill-formed runs
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RadioText::NameCharacters(c.text), c.name) << c.text;
        EXPECT_EQ(RadioText::CommentCharacters(c.text), c.comment) << c.text;
    }
}

} // namespace
