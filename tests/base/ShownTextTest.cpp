// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Nothing that reaches a terminal through a message can steer it: every control character and
// every byte that is not UTF-8 is written as an escape, the rest as it stands.
TEST(ShownText, EscapesControlCharactersAndBytesThatAreNotUtf8) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"GB3DD 145.5", "GB3DD 145.5"},
        {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {"a\0b"s, "a\\0b"},
        {"\t146.580\r\n", "\\t146.580\\r\\n"},
        {"\x7f\x07", "\\x7f\\x07"},
        {"\xC2\x9B"
         "31m",
         "\\xc2\\x9b31m"}, // the C1 control that starts a sequence
        {"\xC3\xBC"
         "ber \xE2\x80\x93",
         "\xC3\xBC"
         "ber \xE2\x80\x93"}, // ü and a dash stay
        {"a\xFF\xFE"
         "b",
         "a\\xff\\xfeb"},
        {"\xE2\x82", "\\xe2\\x82"},          // a sequence cut off at the end
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"}, // a surrogate
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownText::Escaped(c.text), c.shown) << c.shown;
    }
    EXPECT_EQ(ShownText::Quoted("x\x1b"), "\"x\\x1b\"");
}

// A long text is cut after the limit's characters (not bytes, never inside one) with "…";
// one of exactly the limit is whole.
TEST(ShownText, CutsLongTextsAfterTheLimitsCharacters) {
    EXPECT_EQ(ShownText::Escaped(std::string(64, 'a')), std::string(64, 'a'));
    EXPECT_EQ(ShownText::Escaped(std::string(100000, 'a')), std::string(64, 'a') + "\u2026");
    EXPECT_EQ(ShownText::Escaped("\xC3\xBC\xC3\xBC\xC3\xBC", 2), "\xC3\xBC\xC3\xBC\u2026");
    EXPECT_EQ(ShownText::Escaped("\x1b\x1b\x1b", 2), "\\x1b\\x1b\u2026");
    EXPECT_EQ(ShownText::Quoted("abcdef", 3), "\"abc\u2026\"");
    const std::string longPath = "/" + std::string(300, 'd') + "/list.csv";
    EXPECT_EQ(ShownText::Path(longPath), longPath.substr(0, 240) + "\u2026");
    EXPECT_EQ(ShownText::Path("/tmp/list.csv"), "/tmp/list.csv");
}

} // namespace
