// SPDX-License-Identifier: GPL-3.0-or-later
// The scripting conventions of every verb: "-" reads standard input, "-o -" writes standard
// output, and no verb creates a file named "-".
#include "CliFolderTest.h"
#include "CliJson.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Args = std::vector<std::string>;

// Every run adds --radio-version 1. The input file becomes the tool's standard input.
class CliStdioE2E : public CliFolderTest {
protected:
    ProcessResult Cli(Args args, const std::string& input = "/dev/null") {
        return RunCli(std::move(args), {"--radio-version", "1"}, std::chrono::seconds(20), input);
    }
};

TEST_F(CliStdioE2E, EveryTextualOutputGoesToStandardOutput) {
    const ProcessResult made = Cli({"new", "-o", "-"});
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    // The bytes "new" writes to standard output must equal those it writes to a file.
    ASSERT_EQ(Cli({"new", "-o", Path("new.kln")}).exitStatus, 0);
    EXPECT_EQ(made.out, ReadWholeFile(Path("new.kln")));
    const std::string demo = TESSARN_DEMO_IMAGE;

    struct Case {
        Args toStdout;
        Args toFile; // the same verb writing out.file
    };
    // In each pair the same verb is run twice. toFile[3] is the path after "-o", because every
    // toFile starts with the verb, the input and "-o". Print gets "out.txt", since it picks its
    // format from the extension.
    const std::vector<Case> cases = {
        {{"normalize", demo, "-o", "-"}, {"normalize", demo, "-o", Path("out.file")}},
        {{"export-csv", demo, "-o", "-"}, {"export-csv", demo, "-o", Path("out.file")}},
        {{"edit", demo, "-o", "-", "clear mem-0 1"},
         {"edit", demo, "-o", Path("out.file"), "clear mem-0 1"}},
        {{"settings", demo, "-o", "-", "Speed=200msec"},
         {"settings", demo, "-o", Path("out.file"), "Speed=200msec"}},
        {{"print", demo, "-o", "-", "--sections", "call"},
         {"print", demo, "-o", Path("out.txt"), "--sections", "call"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toStdout.front());
        const ProcessResult piped = Cli(c.toStdout);
        ASSERT_EQ(piped.exitStatus, 0) << piped.err;
        const ProcessResult filed = Cli(c.toFile);
        ASSERT_EQ(filed.exitStatus, 0) << filed.err;
        const std::string written = ReadWholeFile(c.toFile[3]);
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(piped.out, written);
    }
    // Neither the test's working folder nor the capture folder given to RunProcess may hold a file
    // named "-".
    EXPECT_FALSE(std::filesystem::exists("-"));
    EXPECT_FALSE(std::filesystem::exists(Path("capture") + "/-"));
}

TEST_F(CliStdioE2E, ADashReadsStandardInputOnce) {
    const std::string demo = TESSARN_DEMO_IMAGE;
    const ProcessResult dumpFile = Cli({"dump", demo});
    // The demo image is fed as standard input. Its dump must match the dump read from the named
    // file.
    const ProcessResult dumpStdin = Cli({"dump", "-"}, demo);
    ASSERT_EQ(dumpStdin.exitStatus, 0) << dumpStdin.err;
    EXPECT_EQ(dumpStdin.out, dumpFile.out);

    // Standard input against the same image read from its path is status 0.
    const ProcessResult same = Cli({"diff", "-", demo}, demo);
    EXPECT_EQ(same.exitStatus, 0) << same.err;

    // The CSV from standard input, the result to standard output.
    const std::string csv = Path("list.csv");
    TempFolder::write(csv, "Location,Name,Frequency\n7,PIPE,145.5\n");
    // Reads the CSV from standard input and writes the image to standard output. The exported CSV
    // must show row 7 with CRLF line ends and the frequency written with six decimals.
    const ProcessResult imported = Cli({"import-csv", demo, "-", "-o", "-"}, csv);
    ASSERT_EQ(imported.exitStatus, 0) << imported.err;
    TempFolder::write(Path("imported.kln"), imported.out);
    const ProcessResult back = Cli({"export-csv", Path("imported.kln"), "-o", "-"});
    EXPECT_NE(back.out.find("\r\n7,PIPE,145.500000,"), std::string::npos) << back.out;

    struct Case {
        Args args;
        int status;
        std::string err;
    };
    // Two uses of "-" fail with status 1 for import-csv but 2 for diff, with the same message. An
    // empty standard input for normalize is status 1.
    const std::vector<Case> cases = {
        {{"import-csv", "-", "-", "-o", Path("x.kln")},
         1,
         "tessarn-cli: standard input can be read only once; give the other input as a file\n"},
        {{"diff", "-", "-"},
         2,
         "tessarn-cli: standard input can be read only once; give the other input as a file\n"},
        {{"normalize", "-", "-o", Path("x.kln")},
         1,
         "tessarn-cli: standard input: nothing was read; give a clone data file there or name "
         "the file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const ProcessResult result =
            Cli(c.args, c.args.front() == "normalize" ? "/dev/null" : demo);
        EXPECT_EQ(result.exitStatus, c.status);
        EXPECT_EQ(result.err, c.err);
    }
    const ProcessResult profile =
        RunProcess(TESSARN_CLI_PATH, {"dump", demo, "--profile", "-"}, Path("capture"));
    EXPECT_EQ(profile.exitStatus, 2);
    EXPECT_EQ(profile.err.substr(0, profile.err.find('\n')),
              "tessarn-cli: option --profile needs a file name");
    EXPECT_FALSE(std::filesystem::exists(Path("x.kln")));
    EXPECT_FALSE(std::filesystem::exists("-"));
}

TEST_F(CliStdioE2E, DiffJsonListsTheDifferences) {
    const std::string demo = TESSARN_DEMO_IMAGE;
    ASSERT_EQ(Cli({"edit", demo, "-o", Path("edited.kln"), "edit mem-0 1 freq=146.0"}).exitStatus,
              0);
    const ProcessResult result = Cli({"diff", demo, Path("edited.kln"), "--json"});
    // Status 1 means the files differ. Parsing with JsonReader also checks that the output is
    // strict JSON.
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    const std::optional<JsonValue> json = JsonReader::Parse(result.out);
    ASSERT_TRUE(json.has_value()) << result.out;
    EXPECT_FALSE(json->Find("same")->flag);
    const JsonValue& differences = *json->Find("differences");
    ASSERT_FALSE(differences.items.empty());
    const JsonValue& first = differences.items.front();
    // The member names must appear in exactly this order.
    EXPECT_EQ(first.Keys(), (std::vector<std::string>{"kind", "list", "number", "caption", "field",
                                                      "old", "new", "text"}));
    EXPECT_EQ(first.Find("kind")->text, "channel");
    EXPECT_EQ(first.Find("list")->text, "mem-0");
    EXPECT_EQ(first.Find("caption")->text, "Memory 001");
    EXPECT_EQ(first.Find("field")->text, "Frequency");
    EXPECT_EQ(first.Find("new")->text, "146.000000");

    const ProcessResult same = Cli({"diff", demo, demo, "--json"});
    EXPECT_EQ(same.exitStatus, 0);
    // Identical files give exactly this text, with two-space indentation and an empty differences
    // array.
    EXPECT_EQ(same.out, "{\n  \"same\": true,\n  \"differences\": []\n}\n");
}

// Output that cannot be written (a full disk, a closed pipe) has an exit status of its own,
// never one that means something else ("differ"), and nothing claims to be written before it is.
TEST_F(CliStdioE2E, OutputThatCannotBeWrittenHasItsOwnExitStatus) {
    const std::string demo = TESSARN_DEMO_IMAGE;
    ASSERT_EQ(Cli({"edit", demo, "-o", Path("edited.kln"), "clear mem-0 1"}).exitStatus, 0);
    TempFolder::write(Path("list.csv"), "Location,Name,Frequency\n7,PIPE,145.5\n");
    const std::vector<Args> verbs = {
        {"diff", demo, Path("edited.kln"), "--json"},
        {"diff", demo, Path("edited.kln")},
        {"dump", demo},
        {"export-csv", demo, "-o", "-"},
        {"normalize", demo, "-o", "-"},
        {"edit", demo, "-o", "-", "clear mem-0 2"},
        {"import-csv", demo, Path("list.csv"), "-o", Path("imported.kln"), "--json"},
        {"print", demo, "-o", "-", "--sections", "call"},
    };
    // Every write to /dev/full fails with "no space". O_CLOEXEC keeps both descriptors from being
    // inherited on exec by any child unless they are handed over as outputFd.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]); // no reader: every write fails
    // Each verb runs once with standard output on /dev/full and once on the pipe without a reader.
    for (const int output : {full, pipeEnds[1]}) {
        for (const Args& args : verbs) {
            SCOPED_TRACE(args.front() + (output == full ? " > /dev/full" : " | (closed)"));
            const ProcessResult result = RunCli(args, {"--radio-version", "1"},
                                                std::chrono::seconds(20), "/dev/null", output);
            // Both kinds of failure must end with status 7, including for diff, whose status 1
            // would otherwise mean the files differ.
            EXPECT_EQ(result.exitStatus, 7) << result.err;
            EXPECT_NE(result.err.find("tessarn-cli: standard output cannot be written"),
                      std::string::npos)
                << result.err;
            // No success message may appear in the error text, since nothing was written.
            EXPECT_EQ(result.err.find("written\n"), std::string::npos) << result.err;
        }
    }
    ::close(pipeEnds[1]);
    // With nothing to say, nothing fails: the same files give no output and exit 0.
    EXPECT_EQ(
        RunCli({"diff", demo, demo}, {}, std::chrono::seconds(20), "/dev/null", full).exitStatus,
        0);
    ::close(full);
}

} // namespace
