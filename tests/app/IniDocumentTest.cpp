// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/IniDocument.h"

#include <gtest/gtest.h>

namespace {

// A hand-edited file with everything a reader meets: text before the first section, comments,
// blank lines, a line that is no key, an empty key, a duplicate key, odd blanks and case.
const std::string kMessyText = "; written by hand\n"
                               "stray=before any section\n"
                               "[OPTION]\n"
                               "ComPort = 3 \n"
                               "this line is garbage\n"
                               "=no key\n"
                               "# ToolBar=0 is only a comment\n"
                               "ToolBar=0\n"
                               "toolbar=1\n"
                               "\n"
                               "[ STATUS ]   ; trailing words\n"
                               "WindowPosition(State)=2\n"
                               "CellWidth(0)=a=b\n"
                               "[broken\n"
                               "Later=x\n";

// Parsing and then serializing must give back the input byte for byte: the messy text, a text with
// CRLF line ends and the empty string. Comments, blank lines, lines that are no key, text before
// the first section and the spelling of each line all survive.
TEST(IniDocument, WritesBackExactlyWhatItRead) {
    const std::string crlf = "[A]\r\nk=v\r\n\r\n; note\r\n[B]\r\n";
    for (const std::string& text : {kMessyText, crlf, std::string()}) {
        EXPECT_EQ(IniDocument::parse(text).serialize(), text);
    }
    // A last line without a line end gets one; a byte order mark is dropped.
    EXPECT_EQ(IniDocument::parse("[A]\nk=v").serialize(), "[A]\nk=v\n");
    EXPECT_EQ(IniDocument::parse("\xEF\xBB\xBF[A]\nk=v\n").serialize(), "[A]\nk=v\n");
}

// Lookups go through `value()`, which returns an empty optional when the section or key is not
// found. It never falls back to a nearby name.
TEST(IniDocument, FindsValuesByLiteralNames) {
    const IniDocument doc = IniDocument::parse(kMessyText);
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    };
    // Each row names a section, a key and the expected result. `std::nullopt` means the lookup
    // must report nothing for a line that is a comment, garbage, an empty key, a key in another
    // section or a key before any header.
    const Case cases[] = {
        {"OPTION", "ComPort", "3"},
        {"option", "COMPORT", "3"}, // names match without regard to case
        {"OPTION", "ToolBar", "0"}, // the first of two equal keys wins
        {"STATUS", "WindowPosition(State)", "2"},
        {"STATUS", "CellWidth(0)", "a=b"}, // the first equals sign splits
        {"STATUS", "Later", "x"},          // a broken header does not open a section
        {"OPTION", "this line is garbage", std::nullopt},
        {"OPTION", "", std::nullopt},
        {"OPTION", "# ToolBar", std::nullopt},
        {"OPTION", "WindowPosition(State)", std::nullopt},
        {"", "stray", std::nullopt}, // keys outside any section are not reachable
        {"Missing", "ComPort", std::nullopt},
    };
    for (const Case& c : cases) {
        // Streaming the section and key labels a failing row, because the loop alone does not show
        // which case broke.
        EXPECT_EQ(doc.value(c.section, c.key), c.expected) << c.section << " / " << c.key;
    }
    // `"[ STATUS ]   ; trailing words"` gives the name "STATUS", with the blanks inside the
    // brackets and the text after them dropped. `"[broken"` opens no section, so only two names
    // are listed, in file order.
    EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"OPTION", "STATUS"}));
    // Both `ToolBar` and `toolbar` are listed as spelled, in file order, even though a lookup
    // finds only the first. Garbage, empty-key and comment lines are not listed.
    EXPECT_EQ(doc.keyNames("OPTION"), (std::vector<std::string>{"ComPort", "ToolBar", "toolbar"}));
}

TEST(IniDocument, SetValueReplacesInPlaceAndAppendsInOrder) {
    IniDocument doc = IniDocument::parse("; top\r\n[OPTION]\r\nComPort=1\r\nOther=x\r\n\r\n"
                                         "[STATUS]\r\n; nothing yet\r\n");
    // The section is matched without regard to case, and the value is replaced on its own line.
    // The header keeps its original spelling "OPTION".
    ASSERT_TRUE(doc.setValue("option", "ComPort", "4"));
    // A new key in an existing section goes after that section's last key (`Other=x`) and before
    // the blank line that ends the section.
    ASSERT_TRUE(doc.setValue("OPTION", "ToolBar", "0"));
    // STATUS has no keys yet, so the new key goes straight after the header, ahead of the comment
    // line.
    ASSERT_TRUE(doc.setValue("STATUS", "WindowPosition(Left)", "-1"));
    // A missing section is added at the end, after a blank line. It uses the CRLF line ends the
    // file already has, as the expected text shows.
    ASSERT_TRUE(doc.setValue("M_Property", "M_Property_V", "15"));
    // An empty value is accepted and written as `RecentFileName(0)=`.
    ASSERT_TRUE(doc.setValue("RecentFiles", "RecentFileName(0)", ""));
    EXPECT_EQ(doc.serialize(), "; top\r\n"
                               "[OPTION]\r\n"
                               "ComPort=4\r\n"
                               "Other=x\r\n"
                               "ToolBar=0\r\n"
                               "\r\n"
                               "[STATUS]\r\n"
                               "WindowPosition(Left)=-1\r\n"
                               "; nothing yet\r\n"
                               "\r\n"
                               "[M_Property]\r\n"
                               "M_Property_V=15\r\n"
                               "\r\n"
                               "[RecentFiles]\r\n"
                               "RecentFileName(0)=\r\n");
}

TEST(IniDocument, RefusesTextsThatWouldNotReadBack) {
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    // Rejected inputs: section names that are empty, contain `]` or a line end, or start with a
    // blank; keys that are empty, contain `=`, start with `[` or `;`, or end with a blank; values
    // that hold LF, CR or NUL.
    const Case cases[] = {
        {"", "k", "v"},           {"A]", "k", "v"},   {" A", "k", "v"},
        {"A\n", "k", "v"},        {"A", "", "v"},     {"A", "a=b", "v"},
        {"A", "[k", "v"},         {"A", ";k", "v"},   {"A", "k ", "v"},
        {"A", "k", "two\nlines"}, {"A", "k", "cr\r"}, {"A", "k", std::string("nul\0", 4)},
    };
    for (const Case& c : cases) {
        // Each case parses a fresh document, so a case that is wrongly accepted cannot change what
        // the next case starts from.
        IniDocument doc = IniDocument::parse("[A]\nk=old\n");
        EXPECT_FALSE(doc.setValue(c.section, c.key, c.value)) << c.section << " / " << c.key;
        // A refused `setValue` must leave the document exactly as parsed.
        EXPECT_EQ(doc.serialize(), "[A]\nk=old\n");
    }
}

} // namespace
