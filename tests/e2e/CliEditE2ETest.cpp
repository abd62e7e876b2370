// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli edit run as a process on files of a temporary folder.
#include "CliFolderTest.h"
#include "CliJson.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Every test starts from new.kln, written by SetUp. If the base class SetUp fails fatally, SetUp
// returns before running "new", and googletest then skips the test body.
class CliEditE2E : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(Cli({"new", "-o", Path("new.kln")}).exitStatus, 0);
    }

    // Every run, including dump and help, passes the extra arguments {"--radio-version", "1"} to
    // RunCli.
    ProcessResult Cli(Args args) { return RunCli(std::move(args), {"--radio-version", "1"}); }

    // Each operation is a single argv entry. An operation with spaces, such as "edit mem-0 3
    // freq=145.5", therefore reaches the tool as one argument.
    ProcessResult Edit(const std::string& in, const std::string& out, const Args& ops) {
        Args args{"edit", Path(in), "-o", Path(out)};
        args.insert(args.end(), ops.begin(), ops.end());
        return Cli(args);
    }

    // at() throws when ch is past the end of the list. The returned reference points into dump, so
    // dump must outlive it.
    const JsonValue& Memory(const JsonValue& dump, std::size_t ch) {
        return dump.Find("memory")->items.at(ch);
    }

    // Output that does not parse is not reported here. It gives a default JsonValue, and a later
    // Find on it fails the test instead.
    JsonValue Dump(const std::string& name) {
        const ProcessResult result = Cli({"dump", Path(name), "--json"});
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return JsonReader::Parse(result.out).value_or(JsonValue{});
    }
};

TEST_F(CliEditE2E, AScriptOfSeveralOperationsIsSaved) {
    const std::string before = ReadWholeFile(Path("new.kln"));
    const ProcessResult result =
        Edit("new.kln", "out.kln",
             {"edit mem-0 3 freq=145.5 dup=-Dup offset=0.6 tone=Tone rpt=100.0 name=club "
              "bank=B bankch=4",
              "copy mem-0 3", "paste mem-1 0", "insert mem-0 0", "clear mem-1 0",
              "edit 12 0 freq=433.0 skip=Memory"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The input file must keep its exact bytes; only the -o file is written.
    EXPECT_EQ(ReadWholeFile(Path("new.kln")), before);

    const JsonValue dump = Dump("out.kln");
    // mem-N row r is memory N*100 + r. This test reads mem-1 row 0 as memory 100, and
    // RowsOfASelection reads mem-1 row 99 as memory 199.
    const JsonValue& moved = Memory(dump, 4); // 3 moved down by the insert
    EXPECT_TRUE(moved.Find("AppearCh")->flag);
    // 145.5 MHz is 14550000 and a 0.6 MHz offset is 60000, both in 10 Hz steps. The name is stored
    // in upper case.
    EXPECT_EQ(moved.Find("FreqOp_Pure")->number, 14550000);
    EXPECT_EQ(moved.Find("DupDir_Pure")->number, 1);
    EXPECT_EQ(moved.Find("FreqDup_Pure")->number, 60000);
    EXPECT_EQ(moved.Find("Name")->text, "CLUB");
    EXPECT_EQ(moved.Find("Bank_Pure")->number, 1);
    EXPECT_EQ(moved.Find("BankCh_Pure")->number, 4);
    // Memory 100, which is mem-1 row 0, received the pasted copy and was then cleared.
    EXPECT_FALSE(Memory(dump, 100).Find("AppearCh")->flag);
    // Channel 0 is free because the insert put a blank row there, so the edit on node 12 lands on
    // it.
    const JsonValue& inBankA = Memory(dump, 0); // the first free channel
    EXPECT_EQ(inBankA.Find("FreqOp_Pure")->number, 43300000);
    EXPECT_EQ(inBankA.Find("Bank_Pure")->number, 0);
    EXPECT_EQ(inBankA.Find("SkipM_Pure")->number, 1);
}

TEST_F(CliEditE2E, EachRefusalExitsFourAndWritesNothing) {
    // The base has mem-0 row 3 in bank A, channel 5, and mem-1 row 99 filled. The bank-channel
    // refusal and the insert refusal rely on these two rows.
    ASSERT_EQ(Edit("new.kln", "base.kln",
                   {"edit mem-0 3 freq=145.5 bank=A bankch=5", "edit mem-1 99 freq=146.0"})
                  .exitStatus,
              0);
    struct Case {
        const char* op;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"clear vfo-a 2", "clear is not available on this row"},
        {"edit vfo-a 2 name=X", "the Edit Memory dialog has no name on this list"},
        {"edit vfo-a 1 mode=WFM", "mode offers no \"WFM\" for this channel"},
        {"edit mem-0 7 freq=145.6 bank=A bankch=5", "Bank:A - CH:5  is used."},
        {"insert mem-1 0", "The last CH is not blank. Cannot insert a blank channel."},
        {"edit mem-0 4 freq=abc", "Enter the frequency in MHz, for example 145.500."},
        {"edit mem-0 4 freq=145,5 offset=200", "Enter an offset of at most 159.995 MHz."},
        {"move mem-1 98-99 down", "move down is not available on these rows"},
        {"set mem-0 3-9 ts=Auto", "Tuning Step offers no \"Auto\" for these channels."},
    };
    for (const Case& c : cases) {
        // The copy that runs first succeeds. A refusal of the second operation must still exit 4,
        // print one line and write no output.
        const ProcessResult result = Edit("base.kln", "refused.kln", {"copy mem-0 3", c.op});
        EXPECT_EQ(result.exitStatus, 4) << c.op;
        EXPECT_EQ(result.err, std::string("tessarn-cli: \"") + c.op + "\": " + c.message + "\n");
        EXPECT_FALSE(std::filesystem::exists(Path("refused.kln"))) << c.op;
    }
}

TEST_F(CliEditE2E, RowsOfASelection) {
    const ProcessResult result =
        Edit("new.kln", "out.kln",
             {"edit mem-0 5 freq=146.0 name=B", "edit mem-0 6 freq=145.5 name=A", "copy mem-0 5-6",
              "paste mem-1 99", "set mem-0 4-6 tone=TSQL ctcss=88.5", "sort mem-0 freq 5-6",
              "move mem-0 5-6 down", "clear mem-0 0-2,4"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // Only row 99 of mem-1 takes a copied row; the second row is dropped with a note. Row 4 is
    // blank, so the set changes only rows 5 and 6.
    EXPECT_EQ(result.err, "tessarn-cli: \"paste mem-1 99\": 1 copied row(s) did not fit below "
                          "the end of mem-1; left out\n"
                          "tessarn-cli: \"set mem-0 4-6 tone=TSQL ctcss=88.5\": 1 blank row "
                          "skipped\n");
    const JsonValue dump = Dump("out.kln");
    // The sort puts A (145.5) before B (146.0) in rows 5–6. The move then takes them to rows 6–7
    // and leaves row 5 blank. The clear of 0-2,4 blanks row 2.
    EXPECT_EQ(Memory(dump, 199).Find("Name")->text, "B");
    EXPECT_FALSE(Memory(dump, 5).Find("AppearCh")->flag);
    EXPECT_EQ(Memory(dump, 6).Find("Name")->text, "A");
    EXPECT_EQ(Memory(dump, 7).Find("Name")->text, "B");
    EXPECT_EQ(Memory(dump, 7).Find("ToneMode_Pure")->number, 2);
    EXPECT_FALSE(Memory(dump, 2).Find("AppearCh")->flag);
}

// A second ROWS word is refused by every operation that takes ROWS (a sort once ignored it), in
// one line and a pointer to --help.
TEST_F(CliEditE2E, ASecondRowsWordIsRefused) {
    // A second ROWS word is an argument error: exit status 2, the reason, then the edit help hint.
    // No output file is written.
    const std::string oneWord = "\"20-29\" is a second ROWS; give all the rows in one word, "
                                "\"0-1,20-29\"";
    const struct {
        const char* op;
        std::string reason;
    } cases[] = {
        {"sort mem-0 freq 0-1 20-29",
         oneWord + " (sorted together), or sort each range in an operation of its own"},
        {"clear mem-0 0-1 20-29", oneWord},
        {"set mem-0 0-1 20-29 tone=TSQL", oneWord},
        {"move mem-0 0-1 20-29 down", oneWord},
    };
    for (const auto& c : cases) {
        const ProcessResult result = Edit("new.kln", "out.kln", {c.op});
        EXPECT_EQ(result.exitStatus, 2) << c.op;
        EXPECT_EQ(result.err, std::string("tessarn-cli: \"") + c.op + "\": " + c.reason +
                                  "\n\"tessarn-cli edit --help\" describes the command and its "
                                  "options.\n");
        EXPECT_FALSE(std::filesystem::exists(Path("out.kln"))) << c.op;
    }
}

// Whether a set that changes nothing is an error is for the call to decide: after another
// operation changed something it is not (once, the second of two equal sets over a blank row
// refused the whole call).
TEST_F(CliEditE2E, ASetThatChangesNothingFailsOnlyACallThatChangesNothing) {
    const std::string blankRowNote = ": 1 blank row skipped\n";
    const std::string set = "set mem-0 2-3 tone=TSQL";
    // The first set changes row 2. The second changes nothing, yet the call succeeds because the
    // call as a whole changed something. Each set prints its own note for blank row 3.
    const ProcessResult twice = Edit("new.kln", "twice.kln", {set, set});
    ASSERT_EQ(twice.exitStatus, 0) << twice.err;
    EXPECT_EQ(twice.err, "tessarn-cli: \"" + set + "\"" + blankRowNote + "tessarn-cli: \"" + set +
                             "\"" + blankRowNote);
    EXPECT_EQ(Memory(Dump("twice.kln"), 2).Find("ToneMode_Pure")->number, 2);

    // Channel 2 holds tone OFF already and 3 is blank: nothing to change, but the clear did.
    const ProcessResult afterAClear =
        Edit("new.kln", "cleared.kln", {"clear mem-0 0", "set mem-0 2-3 tone=OFF"});
    ASSERT_EQ(afterAClear.exitStatus, 0) << afterAClear.err;
    EXPECT_FALSE(Memory(Dump("cleared.kln"), 0).Find("AppearCh")->flag);

    // twice.kln already holds TSQL on row 2, and the copy changes nothing. The call therefore
    // changes nothing and exits 4 after both lines of stderr.
    const ProcessResult alone = Edit("twice.kln", "unchanged.kln", {"copy mem-0 2", set});
    EXPECT_EQ(alone.exitStatus, 4);
    EXPECT_EQ(alone.err, "tessarn-cli: \"" + set + "\"" + blankRowNote + "tessarn-cli: \"" + set +
                             "\": no channel changed\n");
    EXPECT_FALSE(std::filesystem::exists(Path("unchanged.kln")));
}

// A name keeps the spaces between its words: the radio shows them.
TEST_F(CliEditE2E, NamesKeepTheirSpaces) {
    // The whole operation is one argument, so the runs of spaces inside the names reach the tool
    // unchanged.
    const ProcessResult result =
        Edit("new.kln", "out.kln",
             {"edit mem-0 5 freq=145.5 name=A  B", "edit mem-0 6 freq=145.6 name=C   D"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const JsonValue dump = Dump("out.kln");
    EXPECT_EQ(Memory(dump, 5).Find("Name")->text, "A  B");
    EXPECT_EQ(Memory(dump, 6).Find("Name")->text, "C   D");
}

TEST_F(CliEditE2E, NodeNamesInAnyLetterCase) {
    // The bank channel lands on the first free memory channel, 3.
    ASSERT_EQ(Edit("new.kln", "base.kln", {"edit BANK-a 0 freq=433.0"}).exitStatus, 0);
    ASSERT_TRUE(Memory(Dump("base.kln"), 3).Find("AppearCh")->flag);
    // Each operation starts again from base.kln. "delete" on row 3 must leave it without an
    // appearing channel, just as "clear" does.
    for (const char* op : {"clear BANK-a 0", "clear Bank-A 0", "clear MEM-0 3", "delete Mem-0 3"}) {
        const ProcessResult result = Edit("base.kln", "out.kln", {op});
        ASSERT_EQ(result.exitStatus, 0) << op << ": " << result.err;
        EXPECT_FALSE(Memory(Dump("out.kln"), 3).Find("AppearCh")->flag) << op;
    }
}

TEST_F(CliEditE2E, ANoteSaysWhatASelectChTextWasReadAs) {
    const ProcessResult result =
        Edit("new.kln", "out.kln", {"edit bank-A 0 freq=145,6 selectch=12a name=k\xC3\xB6ln"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    // A note on stderr does not change the exit status of 0. The frequency is stored as 14560000,
    // the name as "KOLN", and the channel lands at memory 12.
    EXPECT_EQ(result.err,
              "tessarn-cli: \"edit bank-A 0 freq=145,6 selectch=12a name=k\xC3\xB6ln\": "
              "selectch \"12a\" is read as 12.\n");
    const JsonValue dump = Dump("out.kln"); // kept: Memory refers into it
    const JsonValue& stored = Memory(dump, 12);
    EXPECT_EQ(stored.Find("FreqOp_Pure")->number, 14560000);
    EXPECT_EQ(stored.Find("Name")->text, "KOLN");
}

TEST_F(CliEditE2E, BadOperationsAndHelp) {
    // An unknown node, an unknown operation and an empty operation list each exit 2 and create no
    // output file.
    for (const Args& ops : {Args{"edit mem-9 0"}, Args{"frobnicate mem-0 0"}, Args{}}) {
        const ProcessResult result = Edit("new.kln", "bad.kln", ops);
        EXPECT_EQ(result.exitStatus, 2) << (ops.empty() ? "" : ops[0]);
        EXPECT_FALSE(std::filesystem::exists(Path("bad.kln")));
    }
    const ProcessResult help = Cli({"edit", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // The help must name the command's usage line, its exit status 4 and the form of a set
    // operation.
    EXPECT_NE(help.out.find("Usage: tessarn-cli edit IN.kln -o OUT.kln"), std::string::npos);
    EXPECT_NE(help.out.find("exit status 4"), std::string::npos);
    EXPECT_NE(help.out.find("\"set NODE ROWS FIELD=VALUE ...\""), std::string::npos);
}

} // namespace
