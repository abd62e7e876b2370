// SPDX-License-Identifier: GPL-3.0-or-later
// "tessarn-cli print" run as a process in all three formats.
#include "CliFolderTest.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Each test starts from a fresh band-plan version 5 image, in.kln, which SetUp makes with "new".
class CliPrintE2E : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. The check stops
        // this SetUp from running the tool in a folder that failed.
        if (HasFatalFailure()) {
            return;
        }
        ProcessResult made = Cli({"new", "-o", input_, "--radio-version", "5"});
        ASSERT_EQ(made.exitStatus, 0) << made.err;
    }

    // Allows 60 seconds instead of RunCli's default of 20, and adds no extra options.
    ProcessResult Cli(Args args) { return RunCli(std::move(args), {}, std::chrono::seconds(60)); }

    // Splits text at '\n' with getline, so the last line needs no trailing newline.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // In the text output, a section heading is a line starting with "== ". The part after the
    // marker is kept, so "== DTMF" gives "DTMF".
    static std::vector<std::string> Titles(const std::string& text) {
        std::vector<std::string> titles;
        for (const std::string& line : Lines(text)) {
            if (line.rfind("== ", 0) == 0) {
                titles.push_back(line.substr(3));
            }
        }
        return titles;
    }

    // Safe to use folder_ here, because the base class member is constructed before this one.
    std::string input_ = folder_.file("in.kln");
};

// Section names match whatever their letter case. "MEM-0" names the block titled "Memory   0 -
// 99", and a comma-separated list gives one section per name.
TEST_F(CliPrintE2E, SectionNamesInAnyLetterCase) {
    const struct {
        const char* sections;
        std::vector<std::string> titles;
    } cases[] = {
        {"MEM-0", {"Memory   0 -  99"}},
        {"Bank-a,CALL,Dtmf", {"Bank A", "Call", "DTMF"}},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli({"print", input_, "--sections", c.sections, "-o", "-"});
        ASSERT_EQ(result.exitStatus, 0) << c.sections << ": " << result.err;
        EXPECT_EQ(Titles(result.out), c.titles) << c.sections;
    }
}

// The sections are asked for as dtmf then vfo-a, but VFO A comes first. The output follows the
// tool's print order, not the order on the command line.
TEST_F(CliPrintE2E, TextGoesToStandardOutputInPrintOrder) {
    const ProcessResult result = Cli({"print", input_, "--sections", "dtmf,vfo-a", "-o", "-"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(Titles(result.out), (std::vector<std::string>{"VFO A", "DTMF"}));
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_GE(lines.size(), 3u);
    // lines[0] is "== VFO A", lines[1] is the column heading row, and lines[2] is the first
    // channel.
    EXPECT_EQ(lines[1], "BAND|Frequency|Duplex|Offset Freq.|TS|Tone|RPT Freq.|CTCSS Freq."
                        "|DTCS Code|DTCS Polarity");
    EXPECT_EQ(lines[2].substr(0, 3), "00|");
    // The settings table has no heading row: "== DTMF" is followed by D0 at once.
    const auto dtmf = std::find(lines.begin(), lines.end(), "== DTMF");
    ASSERT_NE(dtmf, lines.end());
    // Thirteen lines are needed from the DTMF heading. D0 to D9 sit at dtmf[1] to dtmf[10], so
    // Channel Selection is at dtmf[11] and Speed at dtmf[12].
    ASSERT_GE(lines.end() - dtmf, 13);
    EXPECT_EQ(dtmf[1].substr(0, 3), "D0|");
    EXPECT_EQ(dtmf[11].substr(0, 18), "Channel Selection|");
    EXPECT_EQ(dtmf[12].substr(0, 6), "Speed|");
}

TEST_F(CliPrintE2E, DefaultIsEverythingWithTheMemoryBlocks) {
    const std::string output = folder_.file("all.txt");
    // Without --sections every section is printed. Because -o names a file, standard output stays
    // empty.
    const ProcessResult result = Cli({"print", input_, "--radio-version", "5", "-o", output});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Titles(ReadWholeFile(output)),
              (std::vector<std::string>{"VFO A", "VFO B", "Memory   0 -  99", "Memory 100 - 199",
                                        "Memory 200 - 299", "Memory 300 - 399", "Memory 400 - 499",
                                        "Scan Edge", "Call", "TV Ch", "Common", "DTMF"}));
    // Version 5 offers the weather alert.
    EXPECT_NE(ReadWholeFile(output).find("\nWX Alert|"), std::string::npos);
}

TEST_F(CliPrintE2E, HtmlHasATablePerSection) {
    // The upper-case ".HTML" extension still selects HTML. This case also uses the "--sections="
    // form of the option.
    const std::string output = folder_.file("banks.HTML");
    const ProcessResult result = Cli({"print", input_, "--sections=bank-A,call", "-o", output});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string html = ReadWholeFile(output);
    EXPECT_NE(html.find("<h2>Bank A</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Call</h2>"), std::string::npos);
    EXPECT_NE(html.find("<th>Select CH</th>"), std::string::npos);
    EXPECT_EQ(html.find("<h2>VFO A</h2>"), std::string::npos);
}

TEST_F(CliPrintE2E, PdfHasOneSectionPerPageWithHeaderAndFooter) {
    // The PDF check needs pdftotext to turn the PDF back into text, so the test is skipped when it
    // is missing.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const std::string output = folder_.file("out.pdf");
    const ProcessResult result = Cli({"print", input_, "--sections", "vfo-b,common", "-o", output});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const std::string text = folder_.file("out.txt");
    ASSERT_EQ(std::system(("pdftotext -layout '" + output + "' '" + text + "'").c_str()), 0);
    std::vector<std::string> pages;
    std::istringstream in(ReadWholeFile(text));
    // pdftotext ends each page with a form feed, so splitting at '\f' gives one string per page.
    for (std::string page; std::getline(in, page, '\f');) {
        pages.push_back(page);
    }
    // Two sections must give exactly two pages.
    ASSERT_EQ(pages.size(), 2u);
    const struct {
        const char* title;
        const char* cell;
    } expected[] = {{"VFO B", "DTCS Polarity"}, {"Common", "Scan Resume"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> lines = Lines(pages[i]);
        ASSERT_FALSE(lines.empty());
        // rfind at position 0 tests that the first line starts with the section title. The same
        // line must also carry the header text.
        EXPECT_EQ(lines.front().rfind(expected[i].title, 0), 0u) << lines.front();
        EXPECT_NE(lines.front().find("Tessarn Revision1.0"), std::string::npos);
        EXPECT_NE(pages[i].find(expected[i].cell), std::string::npos) << i;
        EXPECT_NE(pages[i].find("Velk Inc."), std::string::npos) << i;
    }
}

// Argument errors end with status 2, and an input file that cannot be read ends with 1. Neither
// case may create the output, whether it is text or PDF.
TEST_F(CliPrintE2E, BadArgumentsAndFilesWriteNothing) {
    const std::string output = folder_.file("never.txt");
    const struct {
        Args args;
        int status;
        const char* message;
    } cases[] = {
        {{"print", input_, "--sections", "mem-9", "-o", output}, 2, "unknown section \"mem-9\""},
        {{"print", input_, "-o", folder_.file("out.doc")}, 2, "must end in .pdf, .txt or .html"},
        {{"print", input_}, 2, "needs the file to write"},
        {{"print", folder_.file("missing.kln"), "-o", output}, 1, "missing.kln"},
        {{"print", folder_.file("missing.kln"), "-o", folder_.file("never.pdf")}, 1, "missing.kln"},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Cli(c.args);
        EXPECT_EQ(result.exitStatus, c.status) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(folder_.file("never.pdf")));
}

} // namespace
