// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneFileReader.h"

#include "clonefile/CloneFileResult.h"
#include "clonefile/CloneFileWriter.h"

#include "CloneFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace CloneFileFixture;
using Lines = std::vector<std::string>;

// Data lines start at index 2 (after header and comment); line 2 + k holds 0x20 * k.
constexpr std::size_t kFirstData = 2;

// Splits the writer's own output for the MakeRadio image. The text ends in CRLF and SplitLines
// stops once its position reaches the end, so no empty last element appears. The result is 364
// lines: header, comment and 362 data lines of 0x20 bytes.
Lines ValidLines() {
    return SplitLines(FormatCloneFile(MakeRadio()), "\r\n");
}

// JoinLines puts the line end after every line, including the last. A split-edit-join round trip
// with no edit therefore gives back the writer's text byte for byte.
std::string CrLf(const Lines& lines) {
    return JoinLines(lines, "\r\n");
}

// Each call starts from a fresh valid file, so an edit in one case never leaks into another. Index
// 0 is the header, 1 the comment and kFirstData onward the data lines.
std::string WithLines(const std::function<void(Lines&)>& edit) {
    Lines lines = ValidLines();
    edit(lines);
    return CrLf(lines);
}

std::string WithHeader(const std::string& header) {
    return WithLines([&](Lines& l) { l[0] = header; });
}

// The line goes after the last data line. The reader takes data lines in any order (see "reverse
// order"), so an appended line that is valid just writes its bytes again.
std::string WithExtraLine(const std::string& line) {
    return WithLines([&](Lines& l) { l.push_back(line); });
}

std::string ValidText() {
    return CrLf(ValidLines());
}

// The image of MakeRadio as data lines of the given run length.
std::string Rechunked(std::int32_t run) {
    // Builds the file by hand instead of through the writer, so the reader is tested on run
    // lengths the writer never produces. The header comes first, then a bare "#" comment line.
    const clsZazRadio radio = MakeRadio();
    std::string text = "25070001\r\n#\r\n";
    // The last run is clipped to what is left of the image. With run 7, 0x2D40 is 1654 runs of 7
    // plus 6, so the last line starts at 0x2D3A with count 06. With run 255 the last line is 2CD3
    // with count 6D (45 runs of 255, then 109).
    for (std::int32_t a = 0; a < kImageSize; a += run) {
        const std::int32_t count = std::min(run, kImageSize - a);
        // Six characters plus NUL. The address stays below 0x10000 and the count at or below 0xFF,
        // so "%04X%02X" never writes more than six digits; the two-digit count field is also why a
        // run can be 255 at most.
        char head[8];
        std::snprintf(head, sizeof head, "%04X%02X", static_cast<unsigned>(a),
                      static_cast<unsigned>(count));
        text += head;
        for (std::int32_t i = 0; i < count; ++i) {
            // Two upper-case hex digits plus NUL, one byte of the image per call.
            char two[3];
            std::snprintf(two, sizeof two, "%02X",
                          static_cast<unsigned>(radio.eepImage.ReadByte(a + i)));
            text += two;
        }
        text += "\r\n";
    }
    return text;
}

// name labels the SCOPED_TRACE output. text is only called inside the test, so every run builds
// its own input. code and message are the expected return value of ParseCloneFile and the expected
// text from FileErrorMessage for that value.
struct Case {
    const char* name;
    std::function<std::string()> text;
    std::int16_t code;
    const char* message;
};

const std::vector<Case>& Cases() {
    // The codes used are 0 for accepted input, 4 for an empty file, 5 for illegal content and 6
    // for a file that leaves part of the image unset. Each accepted variant must load exactly the
    // image MakeRadio holds.
    static const std::vector<Case> cases = {
        // accepted variants
        {"as written", ValidText, 0, ""},
        {"reverse order",
         [] { return WithLines([](Lines& l) { std::reverse(l.begin() + kFirstData, l.end()); }); },
         0, ""},
        {"runs of 7 bytes", [] { return Rechunked(7); }, 0, ""},
        {"runs of 255 bytes", [] { return Rechunked(255); }, 0, ""},
        {"lower case",
         [] {
             // Only data lines are lowered; the header holds decimal digits only, and the comment
             // line is left alone.
             return WithLines([](Lines& l) {
                 for (std::size_t i = kFirstData; i < l.size(); ++i) {
                     for (char& c : l[i]) {
                         // The cast to unsigned char keeps std::tolower defined for bytes above
                         // 0x7F.
                         c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                     }
                 }
             });
         },
         0, ""},
        {"LF only", [] { return JoinLines(ValidLines(), "\n"); }, 0, ""},
        {"no line end after the last line",
         [] {
             // The valid text ends in CRLF, so removing two characters leaves the last data line
             // unterminated.
             std::string t = ValidText();
             t.resize(t.size() - 2);
             return t;
         },
         0, ""},
        {"comments anywhere",
         [] {
             return WithLines([](Lines& l) {
                 // Index 100 falls among the data lines, so a comment line between two data lines
                 // must be skipped, not treated as the end.
                 l.insert(l.begin() + 100, "#note");
                 l.push_back("#");
                 l.push_back("# any text: not hex \x01");
             });
         },
         0, ""},
        {"overlapping and repeated lines",
         [] {
             return WithLines([](Lines& l) {
                 // The first data line is "000020" followed by 64 hex digits for bytes 0x00-0x1F.
                 const std::string first = l[kFirstData];
                 // Skipping 6 + 32 characters keeps the digits for bytes 0x10-0x1F. Announcing
                 // address 0x10 with count 0x10 rewrites those 16 bytes with the values they
                 // already hold.
                 l.push_back("001010" + first.substr(6 + 2 * 0x10));
                 l.push_back(l[kFirstData + 7]);
             });
         },
         0, ""},
        {"a line of no bytes", [] { return WithExtraLine("000000"); }, 0, ""},
        {"hex digits after the data",
         [] { return WithLines([](Lines& l) { l[kFirstData + 2] += "ABcdE"; }); }, 0, ""},
        {"comment of 4096 characters", [] { return WithExtraLine("#" + std::string(4095, 'x')); },
         0, ""},

        // read errors
        {"empty file", [] { return std::string(); }, 4, "Cannot open file."},

        // header
        {"header only", [] { return std::string("25070001\r\n"); }, 6, "There is not enough data."},
        {"header only, no line end", [] { return std::string("25070001"); }, 6,
         "There is not enough data."},
        {"other sub code", [] { return WithHeader("25070002"); }, 5, "Illegal data."},
        {"other model", [] { return WithHeader("25080001"); }, 5, "Illegal data."},
        {"header too short", [] { return WithHeader("2507001"); }, 5, "Illegal data."},
        {"header too long", [] { return WithHeader("250700010"); }, 5, "Illegal data."},
        {"header with a hex digit", [] { return WithHeader("2507000A"); }, 5, "Illegal data."},
        {"header with a sign", [] { return WithHeader("+2507001"); }, 5, "Illegal data."},
        {"header with a space", [] { return WithHeader(" 2507000"); }, 5, "Illegal data."},
        {"empty header line", [] { return WithHeader(""); }, 5, "Illegal data."},
        {"header is a comment", [] { return WithHeader("#2507001"); }, 5, "Illegal data."},

        // data lines
        {"runs past the end", [] { return WithExtraLine("2D3F02AAAA"); }, 5, "Illegal data."},
        {"runs past the end, marker intact", [] { return WithExtraLine("2D3F0233AA"); }, 5,
         "Illegal data."},
        {"address 2D40", [] { return WithExtraLine("2D4001AA"); }, 5, "Illegal data."},
        {"address 8000", [] { return WithExtraLine("800001AA"); }, 5, "Illegal data."},
        {"address FFFF", [] { return WithExtraLine("FFFF01AA"); }, 5, "Illegal data."},
        {"fewer digits than announced",
         [] { return WithLines([](Lines& l) { l[kFirstData + 5].pop_back(); }); }, 5,
         "Illegal data."},
        {"shorter than 6 characters", [] { return WithExtraLine("00000"); }, 5, "Illegal data."},
        {"non-hex in the data",
         [] { return WithLines([](Lines& l) { l[kFirstData + 3][20] = 'G'; }); }, 5,
         "Illegal data."},
        {"non-hex in the address",
         [] { return WithLines([](Lines& l) { l[kFirstData + 3][1] = 'x'; }); }, 5,
         "Illegal data."},
        {"non-hex after the data", [] { return WithExtraLine("000001AA0G"); }, 5, "Illegal data."},
        {"space in a line", [] { return WithExtraLine("0000 01AA"); }, 5, "Illegal data."},
        {"NUL in a line", [] { return WithLines([](Lines& l) { l[kFirstData + 1][10] = '\0'; }); },
         5, "Illegal data."},
        {"empty line among the data",
         [] { return WithLines([](Lines& l) { l.insert(l.begin() + 50, ""); }); }, 5,
         "Illegal data."},
        {"empty line at the end", [] { return ValidText() + "\r\n"; }, 5, "Illegal data."},
        {"two CRs before LF", [] { return WithLines([](Lines& l) { l[kFirstData] += "\r"; }); }, 5,
         "Illegal data."},
        {"CR only", [] { return JoinLines(ValidLines(), "\r"); }, 5, "Illegal data."},
        {"binary junk",
         [] {
             // 37 is odd, so i * 37 + 11 taken mod 256 passes through every byte value. The 5000
             // bytes therefore contain CR, LF, NUL and non-hex characters.
             std::string junk;
             for (int i = 0; i < 5000; ++i) {
                 junk += static_cast<char>((i * 37 + 11) & 0xFF);
             }
             return junk;
         },
         5, "Illegal data."},
        {"valid header then junk",
         [] {
             // sizeof junk - 1 keeps the embedded NUL and drops only the terminator. Building the
             // string from the pointer alone would stop at the \x00.
             const char junk[] = "25070001\r\n\xFF\xFE\x00\x01\r\n";
             return std::string(junk, sizeof junk - 1);
         },
         5, "Illegal data."},
        {"data line over 4096 characters",
         [] { return WithExtraLine("000001AA" + std::string(4089, '0')); }, 5, "Illegal data."},
        {"comment over 4096 characters", [] { return WithExtraLine("#" + std::string(4096, 'x')); },
         5, "Illegal data."},
        {"text over 4 MiB",
         [] {
             // Each added comment line is 4001 characters, under the 4096 line limit. Only the
             // total size above 4 MiB can cause the rejection.
             std::string t = ValidText();
             const std::string comment = "#" + std::string(4000, 'x') + "\r\n";
             while (t.size() <= 4u * 1024u * 1024u) {
                 t += comment;
             }
             return t;
         },
         5, "Illegal data."},

        // coverage and marker
        {"one data line missing",
         [] { return WithLines([](Lines& l) { l.erase(l.begin() + kFirstData + 100); }); }, 6,
         "There is not enough data."},
        {"last byte missing",
         [] {
             return WithLines([](Lines& l) {
                 // The last data line, "2D2020" plus 64 digits, becomes "2D201F" plus the first 62
                 // digits. It then stores 31 bytes, and 0x2D3F is written by no line, which gives
                 // code 6.
                 l.back() = l.back().substr(0, 4) + "1F" + l.back().substr(6, 62);
             });
         },
         6, "There is not enough data."},
        {"wrong format marker", [] { return WithExtraLine("2D3F0134"); }, 5, "Illegal data."},
    };
    return cases;
}

// Every case parses into a fresh image, using model code "2507" and MakeRadio's factory image for
// the marker check.
TEST(ParseCloneFile, MalformedAndVariantFiles) {
    const clsZazRadio radio = MakeRadio();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        clsZazEeprom image;
        const std::int16_t code = ParseCloneFile(c.text(), image, "2507", radio.eepInitial);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(FileErrorMessage(code), c.message);
        // The image is compared only on success, since a rejected file may already have stored
        // earlier lines (see the next test).
        if (c.code == 0) {
            EXPECT_TRUE(image.IsSameAs(radio.eepImage)) << "loaded image differs";
        }
    }
}

TEST(ParseCloneFile, BadLineStoresNoneOfItsBytes) {
    const clsZazRadio radio = MakeRadio();
    clsZazEeprom image;
    const std::string text = "25070001\r\n000003112233\r\n000204445566778G\r\n";
    EXPECT_EQ(ParseCloneFile(text, image, "2507", radio.eepInitial), 5);
    EXPECT_EQ(image.ReadBlock(0, 6), (ByteString{0x11, 0x22, 0x33, 0x00, 0x00, 0x00}));
}

TEST(ParseCloneFile, CommentComesFromTheDataNotTheCommentLine) {
    clsZazRadio radio = MakeRadio();
    const std::string comment = "Field Day 2024  ";
    // The comment is exactly 16 printable characters, so the writer's comment line shows it
    // unchanged at 0x2D20-0x2D2F.
    ASSERT_EQ(radio.eepImage.WriteBlock(0x2D20, ByteString(comment.begin(), comment.end())), 0);
    Lines lines = SplitLines(FormatCloneFile(radio), "\r\n");
    ASSERT_EQ(lines[1], "#" + comment);
    lines[1] = "#Edited by hand!";

    clsZazEeprom image;
    ASSERT_EQ(ParseCloneFile(CrLf(lines), image, "2507", radio.eepInitial), 0);
    const ByteString loaded = image.ReadBlock(0x2D20, 16);
    EXPECT_EQ(std::string(loaded.begin(), loaded.end()), comment);
}

TEST(ParseCloneFile, ModelCodeIsComparedByValue) {
    const clsZazRadio radio = MakeRadio();
    struct ModelCase {
        const char* modelCode;
        const char* header;
        std::int16_t code;
    };
    // "42" accepts header 0042, so leading zeros do not matter. "25A7" is refused even against a
    // 2507 header, and an empty code does not match 0000.
    const ModelCase cases[] = {
        {"2507", "25070001", 0}, {"0042", "00420001", 0}, {"42", "00420001", 0},
        {"2507", "25060001", 5}, {"25A7", "25070001", 5}, {"", "00000001", 5},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modelCode << " / " << c.header);
        clsZazEeprom image;
        EXPECT_EQ(ParseCloneFile(WithHeader(c.header), image, c.modelCode, radio.eepInitial),
                  c.code);
    }
}

TEST(ParseCloneFile, MarkerMustMatchTheFactoryImage) {
    clsZazRadio radio = MakeRadio();
    const std::string text = FormatCloneFile(radio);
    // otherInitial never had the marker written into it, so the file's marker bytes cannot match
    // it.
    clsZazEeprom otherInitial;
    clsZazEeprom image;
    EXPECT_EQ(ParseCloneFile(text, image, "2507", otherInitial), 5);
    clsZazEeprom smallInitial;
    // A factory image of size 0x2D38 ends before the marker's last 8 bytes, at 0x2D38-0x2D3F, and
    // that alone is enough to reject the file.
    smallInitial.seteeSize(0x2D38);
    EXPECT_EQ(ParseCloneFile(text, image, "2507", smallInitial), 5);
}

} // namespace
