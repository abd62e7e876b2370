// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintHtmlWriter.h"
#include "print/PrintTable.h"
#include "print/PrintTextWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Columns are named c0, c1 and so on by position, with the given widths in twips.
std::vector<PrintColumn> Columns(std::initializer_list<int> twips) {
    std::vector<PrintColumn> columns;
    for (int w : twips) {
        columns.push_back({"c" + std::to_string(columns.size()), w});
    }
    return columns;
}

// With 35 + 60 + 35 + 60 = 190 pt, a 190 pt page fits all four columns. At 189 pt the last column
// moves on, giving {0,3},{3,1}. At 100 pt, 35 + 60 = 95 fits but adding 35 would make 130, so the
// groups are {0,2},{2,2}. With one repeated column, the later groups start from the 35 pt first
// column: 35 + 35 + 60 = 130 pt is too wide, so each holds one column.
TEST(GroupColumns, GroupsFitThePrintableWidth) {
    struct Case {
        const char* what;
        std::vector<PrintColumn> columns;
        double width;
        std::vector<PrintColumnGroup> groups;
        std::size_t repeated = 0;
    };
    // 700 twips = 35 pt, 1200 twips = 60 pt.
    const std::vector<Case> cases = {
        {"wide page: one group", Columns({700, 1200, 700, 1200}), 500.0, {{0, 4}}},
        {"exact fit stays together", Columns({700, 1200, 700, 1200}), 190.0, {{0, 4}}},
        {"one point short splits", Columns({700, 1200, 700, 1200}), 189.0, {{0, 3}, {3, 1}}},
        {"narrow page", Columns({700, 1200, 700, 1200}), 100.0, {{0, 2}, {2, 2}}},
        {"a column wider than the page stands alone",
         Columns({700, 1200, 700}),
         50.0,
         {{0, 1}, {1, 1}, {2, 1}}},
        {"no columns", {}, 100.0, {}},
        {"later groups repeat the first column, its width counted",
         Columns({700, 1200, 700, 1200}),
         100.0,
         {{0, 2}, {2, 1, 1}, {3, 1, 1}},
         1},
        {"the first group does not repeat", Columns({700, 1200, 700, 1200}), 500.0, {{0, 4}}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupColumns(c.columns, c.width, c.repeated), c.groups) << c.what;
    }
}

TEST(GroupColumns, MemoryTableNeedsTwoGroupsOnPortraitAndOneOnLandscape) {
    // The memory list's widths add up to 14300 twips, 715 pt.
    const std::vector<PrintColumn> memory =
        Columns({700, 1200, 700, 1200, 1200, 800, 800, 1200, 1200, 1200, 1200, 700, 800, 700, 700});
    // Only the group count depends on the page here: two groups on portrait and one on landscape.
    EXPECT_EQ(GroupColumns(memory, PrintPage::A4Portrait().PrintableWidth()).size(), 2u);
    EXPECT_EQ(GroupColumns(memory, PrintPage::A4Landscape().PrintableWidth()).size(), 1u);
    const auto repeating = GroupColumns(memory, PrintPage::A4Portrait().PrintableWidth(), 1);
    ASSERT_EQ(repeating.size(), 2u);
    // The repeated group begins with column 0 and still ends at the last column, so no column is
    // lost.
    EXPECT_EQ(repeating[1].Columns().front(), 0u); // the CH column again
    EXPECT_EQ(repeating[1].Columns().back(), memory.size() - 1);
}

// Three columns and two rows holding a "(!)" mark, empty cells and HTML-special characters, used
// by both writers.
PrintTable Sample() {
    PrintTable table;
    table.title = "Memory   0 -  99";
    table.columns = Columns({700, 1200, 700});
    table.rows = {{"000", "145.000.00(!)", ""}, {"001", "", "<a&b>"}};
    return table;
}

TEST(PrintTextWriter, EachGroupRepeatsItsHeadingThenAllRows) {
    PrintTable settings;
    settings.title = "DTMF";
    settings.columns = {{"", 2500}, {"", 2500}};
    settings.rows = {{"D0", "12"}, {"Speed", "100msec"}};
    std::ostringstream out;
    PrintPage page;
    // 110 - 2 × 36 = 38 pt, so each group prints its heading, then every row's cell. The DTMF
    // columns, 125 pt each, also stand alone, and their blank headings print no heading line.
    page.width = 110.0; // 38 pt printable: one 35 pt column per group
    page.marginLeft = page.marginRight = 36.0;
    PrintTextWriter::Write(out, {Sample(), settings}, page);
    EXPECT_EQ(out.str(), "== Memory   0 -  99\n"
                         "c0\n000\n001\n"
                         "c1\n145.000.00(!)\n\n"
                         "c2\n\n<a&b>\n"
                         "== DTMF\n"
                         "D0\nSpeed\n"
                         "12\n100msec\n");

    std::ostringstream wide;
    PrintTextWriter::Write(wide, {Sample()}, PrintPage::A4Portrait());
    // On A4 portrait all three columns fit in one group, so cells are joined by "|" and an empty
    // cell leaves two bars together.
    EXPECT_EQ(wide.str(), "== Memory   0 -  99\nc0|c1|c2\n000|145.000.00(!)|\n001||<a&b>\n");

    PrintTable numbered = Sample();
    numbered.repeatedColumns = 1;
    // 35 + 60 = 95 pt fits in 98, and then c0 is repeated beside c2 (35 + 35 = 70).
    page.width = 170.0; // 98 pt printable: c0 with c1, then c0 with c2
    std::ostringstream repeated;
    PrintTextWriter::Write(repeated, {numbered}, page);
    EXPECT_EQ(repeated.str(), "== Memory   0 -  99\n"
                              "c0|c1\n000|145.000.00(!)\n001|\n"
                              "c0|c2\n000|\n001|<a&b>\n");
}

// Widths print as twips / 20 in pt, such as 700 as 35pt. Cell text is escaped, so the raw "<a&b>"
// must not appear anywhere. The page also carries the fixed footer texts checked below.
TEST(PrintHtmlWriter, OneTablePerSectionWithEscapedCells) {
    std::ostringstream out;
    PrintHtmlWriter::Write(out, {Sample()});
    const std::string html = out.str();
    EXPECT_NE(html.find("<h2>Memory   0 -  99</h2>"), std::string::npos);
    EXPECT_NE(html.find("<col style=\"width:35pt\">"), std::string::npos);
    EXPECT_NE(html.find("<col style=\"width:60pt\">"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>c0</th><th>c1</th><th>c2</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>001</td><td></td><td>&lt;a&amp;b&gt;</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("Tessarn Revision1.0"), std::string::npos);
    EXPECT_NE(html.find("Velk Inc."), std::string::npos);
    EXPECT_EQ(html.find("<a&b>"), std::string::npos);
}

} // namespace
