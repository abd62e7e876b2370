// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Common.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>

namespace {

// Checks the helpers of base/Common.h against tables of cases: clamping in 16 and 32 bits, keeping
// a value or taking a fallback, and turning a typed backslash-n into CR LF. It also covers writing
// and reading hexadecimal, copying text to bytes, and reading a leading decimal number. Each loop
// streams the inputs of its case into the failure message, so a failing row can be found.
constexpr std::int16_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Each row must give the same answer in both widths, and every value fits in 16 bits, so the
// narrowing cast loses nothing. The row {7, 7, 8, 7} shows a one-value range returning that value.
TEST(CommonLimit, ClampsBothWidths) {
    struct Case {
        std::int32_t minimum, maximum, value, expected;
    };
    const Case cases[] = {
        {0, 99, -1, 0},   {0, 99, 0, 0},       {0, 99, 42, 42},   {0, 99, 99, 99},
        {0, 99, 100, 99}, {-5, 5, -32768, -5}, {-5, 5, 32767, 5}, {7, 7, 8, 7},
    };
    for (const Case& c : cases) {
        const auto narrow = [](std::int32_t v) { return static_cast<std::int16_t>(v); };
        EXPECT_EQ(Common::LimitInt16(narrow(c.minimum), narrow(c.maximum), narrow(c.value)),
                  c.expected)
            << c.minimum << ".." << c.maximum << " " << c.value;
        EXPECT_EQ(Common::LimitInt32(c.minimum, c.maximum, c.value), c.expected);
    }
    // The extremes of each width: the lowest value rises to a lower bound, and the highest falls
    // to an upper bound.
    EXPECT_EQ(Common::LimitInt16(0, 32767, kInt16Min), 0);
    EXPECT_EQ(Common::LimitInt16(kInt16Min, -1, kInt16Max), -1);
    EXPECT_EQ(Common::LimitInt32(0, 99999999, kInt32Max), 99999999);
    EXPECT_EQ(Common::LimitInt32(10, 20, kInt32Min), 10);
}

// A value passes only when minimum <= value <= maximum, otherwise the fallback comes back. For
// example, 50 against 0..49 gives 8, and with minimum 5 above maximum 1 nothing can pass.
TEST(CommonRangeOrDefault, InsideKeepsValueOutsideGivesFallback) {
    struct Case {
        std::int32_t minimum, maximum, value, fallback, expected;
    };
    const Case cases[] = {
        {0, 49, 0, 8, 0},         {0, 49, 49, 8, 49}, {0, 49, 50, 8, 8}, {0, 49, -1, 8, 8},
        {0, 49, kInt32Max, 8, 8}, {3, 3, 3, -1, 3},   {5, 1, 3, 77, 77}, // an empty range holds no
                                                                         // value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::RangeOrDefault(c.minimum, c.maximum, c.value, c.fallback), c.expected)
            << c.minimum << ".." << c.maximum << " " << c.value;
    }
}

// In these literals a doubled backslash is one backslash, so only the two characters backslash and
// n become CR LF, and a real newline passes through. Backslash, backslash, n keeps the first
// backslash, and the second one turns into CR LF together with the n.
TEST(CommonMessageText, BackslashNBecomesCrLf) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"' table.\\nSure ?", "' table.\r\nSure ?"},
        {"\\n\\n", "\r\n\r\n"},
        {"a\\", "a\\"},       // a lone backslash at the end stays
        {"\\\\n", "\\\r\n"},  // the pair is found left to right
        {"\\t\\N", "\\t\\N"}, // only a lower-case n counts
        {"line\nbreak", "line\nbreak"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::MessageText(c.text), c.expected) << c.text;
    }
}

// Only the low byte is written, in upper case, so 0x2D3F gives 3F. A negative value gives the low
// byte of its two's complement, -2 giving FE.
TEST(CommonHex, TwoHexDigitsKeepsTheLastTwo) {
    struct Case {
        std::int32_t value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "00"},     {5, "05"},      {0x0A, "0A"}, {0xFF, "FF"},
        {0x100, "00"}, {0x2D3F, "3F"}, {-1, "FF"},   {-2, "FE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::TwoHexDigits(c.value), c.expected) << c.value;
    }
}

// Digits are zero-padded up to the width and cut above it, so 0x12345 at width 4 gives 2345 and
// width 0 gives nothing.
TEST(CommonHex, HexDigitsKeepTheLowDigitsOfTheWidth) {
    struct Case {
        std::uint32_t value;
        std::size_t width;
        const char* expected;
    };
    const Case cases[] = {
        {0, 4, "0000"},          {0x2D3F, 4, "2D3F"}, {0xABC, 4, "0ABC"}, // zero-padded
        {0x12345, 4, "2345"},    {0x2D3F, 2, "3F"},   {0xF, 1, "F"},      // higher digits dropped
        {0xFFFFFFFF, 4, "FFFF"},                                          // a negative address
        {0x2D3F, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::HexDigits(c.value, c.width), c.expected) << c.value << '/' << c.width;
    }
    // Starting from "#" shows that AppendHexDigits adds to the end instead of replacing the
    // contents.
    std::string line = "#";
    Common::AppendHexDigits(line, 0x1F, 2);
    EXPECT_EQ(line, "#1F");
}

TEST(CommonHex, HexDigitValueReadsEitherCaseAndRefusesTheRest) {
    for (int v = 0; v < 16; ++v) {
        const char digit = Common::HexDigit(static_cast<std::uint32_t>(v));
        EXPECT_EQ(Common::HexDigitValue(digit), v) << digit;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
        EXPECT_EQ(Common::HexDigitValue(lower), v) << lower;
    }
    // Each of these sits just outside a digit run: '/' and ':' around 0-9, '@' and 'G' around A-F,
    // '`' and 'g' around a-f. A space, NUL and a byte with the high bit set are refused too.
    for (const char c : {'G', 'g', '/', ':', '@', '`', ' ', '\0', '\xFF'}) {
        EXPECT_EQ(Common::HexDigitValue(c), -1) << static_cast<int>(c);
    }
    EXPECT_EQ(Common::HexDigit(0x1A), 'A'); // only the low four bits count
}

// Two characters per byte give 512 for all 256 values, so the last three bytes FD FE FF start at
// offset 506.
TEST(CommonHex, BytesToHexAndBackRoundTrip) {
    ByteString all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<std::uint8_t>(b));
    }
    const std::string text = Common::BytesToHex(all);
    ASSERT_EQ(text.size(), 512u);
    EXPECT_EQ(text.substr(0, 6), "000102");
    EXPECT_EQ(text.substr(506), "FDFEFF");
    EXPECT_EQ(Common::HexToBytes(text), all);
    EXPECT_EQ(Common::BytesToHex({}), "");
}

// Spaces are skipped before a pair, and then two hex digits must follow. The first pair that fails
// ends the reading, and a lone final digit is dropped.
TEST(CommonHex, HexToBytesCases) {
    struct Case {
        const char* text;
        ByteString expected;
    };
    const Case cases[] = {
        {"", {}},
        {"2507", {0x25, 0x07}},
        {"0a1B", {0x0A, 0x1B}},
        {"25 07", {0x25, 0x07}},
        {"   FE  FE ", {0xFE, 0xFE}},
        {"ABC", {0xAB}}, // the odd last digit is left over
        {"A", {}},
        {" A", {}}, // after the space only one character remains
        {"0102 3", {0x01, 0x02}},
        {"01G203", {0x01}}, // stops at a pair that is not hexadecimal
        {"0 12", {}},       // a space inside a pair is not a digit
        {"44618300850A068522169995888B009920",
         {0x44, 0x61, 0x83, 0x00, 0x85, 0x0A, 0x06, 0x85, 0x22, 0x16, 0x99, 0x95, 0x88, 0x8B, 0x00,
          0x99, 0x20}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::HexToBytes(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(CommonHex, TextToBytesKeepsEveryCharacterCode) {
    EXPECT_EQ(Common::TextToBytes("E1"), (ByteString{0x45, 0x31}));
    EXPECT_EQ(Common::TextToBytes(std::string("a\0\xFF", 3)), (ByteString{0x61, 0x00, 0xFF}));
    EXPECT_TRUE(Common::TextToBytes("").empty());
}

// The result is a signed 16-bit number, so 8000 reads as the lowest value and FFFF as -1.
// Lower-case digits count like upper-case ones, and an empty input gives 0.
TEST(CommonHex, HexBytesToNumberCases) {
    struct Case {
        const char* digits;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"", 0},        {"0", 0},          {"7", 7},        {"1F", 31},
        {"1f", 31},     {"2507", 0x2507},  {"7FFF", 32767}, {"8000", kInt16Min},
        {"FFFF", -1},   {"12345", 0x2345}, // more than 4 digits keep the low 16 bits
        {"12G4", 0x12},                    // reading stops at the first non-digit
        {"G1", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::HexBytesToNumber(Common::TextToBytes(c.digits)), c.expected) << c.digits;
    }
}

TEST(CommonHex, IsHexDigitsNeedsOneOrMoreDigitsOnly) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"", false}, {"0", true}, {"09afAF", true}, {"0G", false}, {" 1", false}, {"1 ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::IsHexDigits(Common::TextToBytes(c.text)), c.expected) << c.text;
    }
}

// Only the last three leading digits count, which is the value modulo 1000: 1234 gives 234 and
// 1000 gives 0. Twenty nines still give 999 in 16 bits, and a leading space or sign gives 0.
TEST(CommonLeadingNumber, LastThreeLeadingDigitsCount) {
    struct Case {
        const char* text;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"", 0},      {"abc", 0},    {"0", 0},      {"7", 7},     {"12a", 12},
        {"499", 499}, {"1234", 234}, {"1000", 0},   {"0099", 99}, {"99999999999999999999", 999},
        {" 12", 0},   {"-5", 0},     {"12 34", 12}, {"+3", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Common::LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
