// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/CsvText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bytes the "byte-order mark" read case drops from the start of text; WriteRecord must quote a
// field that begins with them so they survive being read back.
const std::string kBom = "\xEF\xBB\xBF";

// A label for the trace, the input text, and the records expected, each with its one-based
// starting line and its fields.
struct ReadCase {
    const char* what;
    std::string text;
    std::vector<CsvText::Record> records;
};

// ASSERT_EQ returns from this helper on a count mismatch, before the loop could index past the
// shorter list.
void ExpectRecords(const CsvText::Table& table, const std::vector<CsvText::Record>& expected) {
    ASSERT_EQ(table.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(table.records[i].line, expected[i].line);
        EXPECT_EQ(table.records[i].fields, expected[i].fields);
    }
}

TEST(CsvTextRead, ReadsTheLayoutsInCirculation) {
    const std::vector<ReadCase> cases = {
        {"LF", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"CRLF", "a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"lone CR", "a\rb", {{1, {"a"}}, {2, {"b"}}}},
        {"no final line break", "a,b", {{1, {"a", "b"}}}},
        {"byte-order mark", "\xEF\xBB\xBFLocation,Name\n", {{1, {"Location", "Name"}}}},
        {"blank lines skipped", "a\n\n\r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
        {"empty fields", ",,\n", {{1, {"", "", ""}}}},
        {"quoted comma", "\"A, B\",c\n", {{1, {"A, B", "c"}}}},
        {"doubled quote", "\"say \"\"hi\"\"\"\n", {{1, {"say \"hi\""}}}},
        {"line break in quotes", "\"x\r\ny\",z\nnext\n", {{1, {"x\r\ny", "z"}}, {3, {"next"}}}},
        {"quoted empty field is a record", "\"\"\n", {{1, {""}}}},
        {"quote inside unquoted field", "ab\"c,d\n", {{1, {"ab\"c", "d"}}}},
        {"text after closing quote", "\"ab\"c,d\n", {{1, {"abc", "d"}}}},
        {"UTF-8 kept", "\xC3\xA9t\xC3\xA9\n", {{1, {"\xC3\xA9t\xC3\xA9"}}}},
        {"empty text", "", {}},
        // Spaces and tabs around a cell are not part of it, as other readers take them;
        // inside quotes they are.
        {"tab before a number", "3,C,\t146.580\r\n", {{1, {"3", "C", "146.580"}}}},
        {"spaces and tabs around cells", " a \t, \tb c\t \n", {{1, {"a", "b c"}}}},
        {"spaces inside quotes kept", "\" A  B \",\"\t\"\n", {{1, {" A  B ", "\t"}}}},
        {"spaces around quotes dropped", "  \"x\"  ,y\n", {{1, {"x", "y"}}}},
        {"a line of spaces is blank", "a\n \t \nb\n", {{1, {"a"}}, {3, {"b"}}}},
    };
    // Each case must also read without an error.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvText::Table table = CsvText::Read(c.text);
        EXPECT_EQ(table.error, "");
        ExpectRecords(table, c.records);
    }
}

TEST(CsvTextRead, UnclosedQuoteNamesTheLineItStartedOn) {
    const CsvText::Table table = CsvText::Read("a,b\nc,\"open\nstill open\n");
    EXPECT_EQ(table.error, "a quoted field is not closed; add its closing quote");
    EXPECT_EQ(table.errorLine, 2);
    ExpectRecords(table, {{1, {"a", "b"}}});
}

// Each expected text is read back into the same fields, so writing and reading must agree: " A"
// and "B\t" need quotes because Read strips unquoted spaces and tabs, and a lone empty field is
// written as "" because an empty line would be skipped as blank.
TEST(CsvTextWrite, QuotesOnlyWhatNeedsQuotesAndEndsWithCrlf) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"a", "b"}, "a,b\r\n"},
        {{"", ""}, ",\r\n"},
        {{""}, "\"\"\r\n"},
        {{kBom + "a"}, "\"" + kBom + "a\"\r\n"},
        {{"A, B"}, "\"A, B\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"x\ny", "z\r"}, "\"x\ny\",\"z\r\"\r\n"},
        {{" A", "B\t", "A  B"}, "\" A\",\"B\t\",A  B\r\n"}, // kept when read back
    };
    // The ASSERT inside the loop ends the whole test at the first text that does not come back as
    // exactly one record.
    for (const auto& [fields, text] : cases) {
        EXPECT_EQ(CsvText::WriteRecord(fields), text);
        const CsvText::Table back = CsvText::Read(text);
        ASSERT_EQ(back.records.size(), 1u);
        EXPECT_EQ(back.records[0].fields, fields);
    }
}

} // namespace
