// SPDX-License-Identifier: GPL-3.0-or-later
// What a write tells before and after it runs, tessarn-cli against dravian-sim: channels the radio
// cannot use are listed before anything is sent, every write that ends early says the radio is
// partly written, and write --verify tells one outcome.
#include "CloneE2EFixture.h"

#include "ClonePortOption.h"
#include "CloneProgress.h"
#include "CloneSession.h"
#include "clone/CloneErrorText.h"
#include "clone/CloneOutcomeText.h"
#include "document/TessarnDocument.h"
#include "support/QtTestApp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <sstream>

namespace {

using namespace clone_e2e;

const std::string kDropped = "Memory 104: 147.000000 MHz, outside this radio's bands for version 1";

class WriteSafetyE2ETest : public CloneE2ETest {
protected:
    // A version-1 clone file with memory channel 104 at 147 MHz, a frequency version 1 lacks.
    std::string FileWithAnOutOfBandChannel() {
        const std::string path = folder.file("club.kln");
        EXPECT_EQ(Cli({"new", "--radio-version", "1", "-o", path}).exitStatus, 0);
        EXPECT_EQ(Cli({"edit", path, "-o", path, "--radio-version", "1", "edit mem-1 4 freq=147.0",
                       "edit mem-0 3 freq=145.5"})
                      .exitStatus,
                  0);
        return path;
    }

    // Starts the simulator with its notes on the same pipe as its terminal's path.
    std::string StartVerboseSim(std::vector<std::string> args) {
        args.insert(args.begin(), {"-c", "exec \"$0\" \"$@\" 2>&1", kSim, "--verbose"});
        args.insert(args.end(),
                    {"--parent-pid", std::to_string(::getpid()), "--idle-timeout", "60"});
        if (!sim.Start("/bin/sh", args)) {
            return {};
        }
        return sim.ReadLine(10s).value_or("");
    }

    // Waits until the simulator notes that a write has begun to arrive.
    bool WaitForWriteToBegin() {
        while (const std::optional<std::string> line = sim.ReadLine(30s)) {
            if (line->find("E3: receiving an image") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // tessarn-cli writing the factory image to a radio at the wire's own speed, its stderr on
    // the pipe (through a shell that becomes it, so that a clean stop is heard); true once the
    // image has begun to arrive.
    bool StartWriteAtWireSpeed(SimProcess& cli) {
        const std::string input = FactoryFile("input.kln");
        const std::string pty = StartVerboseSim({"--realtime"});
        return !pty.empty() &&
               cli.Start("/bin/sh", {"-c", "exec \"$0\" \"$@\" 2>&1", kCli, "write", "--port", pty,
                                     input, "--radio-version", "1", "--profile", profile}) &&
               WaitForWriteToBegin();
    }

    static std::string Unix(const std::string& text) {
        return CloneSession::WithUnixLineEnds(text);
    }
};

TEST_F(WriteSafetyE2ETest, AChannelTheRadioCannotUseStopsTheWriteUnlessAllowed) {
    const std::string input = FileWithAnOutOfBandChannel();
    const std::string received = folder.file("received.kln");
    for (const bool allowed : {false, true}) {
        const std::string pty = StartSim({"--save-received", received});
        ASSERT_FALSE(pty.empty());
        std::vector<std::string> args{"write", "--port", pty, input, "--radio-version", "1"};
        if (allowed) {
            args.push_back("--allow-dropped");
        }

        const ProcessResult run = Cli(args);
        ASSERT_TRUE(sim.Stop(20s).has_value());

        EXPECT_NE(run.err.find("1 channel cannot be stored by this radio and will not be written "
                               "(it stays in your file):\n" +
                               kDropped + "\n"),
                  std::string::npos)
            << run.err;
        if (!allowed) {
            EXPECT_EQ(run.exitStatus, 4);
            EXPECT_NE(run.err.find("tessarn-cli: nothing was sent."), std::string::npos);
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(std::filesystem::exists(received)) << "the radio took a write";
            EXPECT_TRUE(Backups().empty());
        } else {
            EXPECT_EQ(run.exitStatus, 0) << run.err;
            EXPECT_EQ(run.out, Unix(CloneOutcomeText::WriteSucceeded({{kDropped}, ""})) + "\n");
            EXPECT_NE(run.out.find("1 channel the radio cannot use was not written."),
                      std::string::npos);
            EXPECT_TRUE(std::filesystem::exists(received));
        }
    }
}

// The number at the head of "N channel(s) the radio cannot use ... not written" (0 when the
// text has no such note).
std::size_t NotWrittenCount(const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("([0-9]+) channels? the radio cannot use"))) {
        return 0;
    }
    return std::stoul(match[1].str());
}

// Channels that diff shows emptied: "Memory 203 Frequency: 999.000000 -> (blank)".
std::size_t EmptiedCount(const std::string& diff) {
    std::istringstream lines(diff);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += std::regex_match(line, std::regex(".* Frequency: .* -> \\(blank\\)")) ? 1 : 0;
    }
    return count;
}

// The radio's own option flags decide what a write leaves out, not the band plan the document
// is checked with: a radio without expanded receive holds the write of a channel only expanded
// receive allows (nothing sent) unless --allow-dropped, and then the count printed is what the
// radio received empty; a radio with expanded receive takes the channel that the document's
// plan without it listed as left out, and no channel is said to be not written.
TEST_F(WriteSafetyE2ETest, TheRadiosOwnOptionFlagsDecideWhatIsWrittenAndCounted) {
    const std::string input = folder.file("expanded.kln");
    ASSERT_EQ(Cli({"new", "--radio-version", "1", "-o", input}).exitStatus, 0);
    ASSERT_EQ(Cli({"edit", input, "-o", input, "--radio-version", "1", "--exp", "1",
                   "edit mem-2 3 freq=999.0 name=EXP"})
                  .exitStatus,
              0);
    const std::string kMemory203 =
        "Memory 203: 999.000000 MHz, outside this radio's bands for version 1";
    const struct {
        const char* name;
        const char* documentExp; // the band plan the write is checked with
        const char* radioOptionB;
        bool allowDropped;
        int exitStatus;
        std::string said; // on stderr (the held write) or stdout
        std::size_t notWritten;
    } cases[] = {
        {"radio without expanded receive", "1", "00", false, 4,
         "The radio reports expanded receive OFF; this document was made for ON.\n\n1 channel "
         "cannot be stored by this radio and will not be written (it stays in your file):\n" +
             kMemory203 + "\ntessarn-cli: nothing was sent.",
         0},
        {"the same, allowed", "1", "00", true, 0,
         "The radio reports expanded receive OFF; this document was made for ON.\n\n1 channel "
         "the radio cannot use was not written.\n" +
             kMemory203,
         1},
        {"radio with expanded receive", "0", "01", true, 0,
         "The radio reports expanded receive ON; this document was made for OFF.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string received = folder.file(std::string(c.name) + ".kln");
        const std::string pty =
            StartSim({"--option-b", c.radioOptionB, "--save-received", received});
        ASSERT_FALSE(pty.empty());
        std::vector<std::string> args{"write",           "--verify", "--port", pty,          input,
                                      "--radio-version", "1",        "--exp",  c.documentExp};
        if (c.allowDropped) {
            args.push_back("--allow-dropped");
        }

        const ProcessResult run = Cli(args);
        ASSERT_TRUE(sim.Stop(20s).has_value());

        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        EXPECT_NE((c.exitStatus == 0 ? run.out : run.err).find(c.said), std::string::npos)
            << run.out << run.err;
        if (c.exitStatus != 0) {
            EXPECT_EQ(run.out, "");
            EXPECT_FALSE(std::filesystem::exists(received)) << "the radio took a write";
            continue;
        }
        EXPECT_EQ(run.out.rfind("Clone writing succeeded. Verified", 0), 0u) << run.out;
        EXPECT_EQ(NotWrittenCount(run.out), c.notWritten) << run.out;
        const ProcessResult diff =
            Cli({"diff", input, received, "--radio-version", "1", "--exp", "1"});
        EXPECT_EQ(EmptiedCount(diff.out), c.notWritten) << diff.out;
    }
}

TEST_F(WriteSafetyE2ETest, VerifyAgainstACorruptRadioTellsOnlyTheMismatch) {
    const std::string input = FactoryFile("input.kln");
    const std::string pty = StartSim({"--corrupt-stored", "0100"});
    ASSERT_FALSE(pty.empty());

    const ProcessResult run =
        Cli({"write", "--verify", "--port", pty, input, "--radio-version", "1"});

    EXPECT_EQ(run.exitStatus, 5) << run.err;
    EXPECT_EQ(run.out, ""); // no "Clone writing succeeded." before the verify
    EXPECT_EQ(
        run.err.rfind("Verify failed: the radio holds something other than what was written", 0),
        0u)
        << run.err;
    EXPECT_EQ(run.err.find("succeeded"), std::string::npos) << run.err;
}

TEST_F(WriteSafetyE2ETest, AVerifyReadThatFailsSaysWrittenButNotVerifiedOnce) {
    const std::string input = FactoryFile("input.kln");
    const std::string pty = StartSim({"--skip-packet", "7"}); // reads miss a packet; writes work

    const ProcessResult run =
        Cli({"write", "--verify", "--port", pty, input, "--radio-version", "1"});

    EXPECT_EQ(run.exitStatus, 6) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("tessarn-cli: Written, but not verified: the radio could not be read "
                            "back.\n",
                            0),
              0u)
        << run.err;
    EXPECT_NE(run.err.find("There is not enough data."), std::string::npos);
    EXPECT_EQ(run.err.find("succeeded"), std::string::npos);
    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_NE(backups.front().find("-write-unverified.kln"), std::string::npos);
}

// The simulator goes away while the image is on its way: the port fails, and the message says
// the radio is partly written.
TEST_F(WriteSafetyE2ETest, ARadioGoneMidWriteIsReportedAsPartlyWritten) {
    SimProcess cli;
    ASSERT_TRUE(StartWriteAtWireSpeed(cli));

    ASSERT_TRUE(sim.Stop(20s).has_value()); // SIGTERM: the terminal closes under the write

    const std::string said = cli.ReadAll(30s);
    EXPECT_EQ(cli.WaitExit(30s), kExitCloneFailed);
    EXPECT_NE(said.find(PartlyWrittenText()), std::string::npos) << said;
}

// SIGTERM, as a service manager or `timeout` sends it, stops a write the way Ctrl+C does.
TEST_F(WriteSafetyE2ETest, SigtermDuringAWriteSaysPartlyWrittenAndExitsWith143) {
    SimProcess cli;
    ASSERT_TRUE(StartWriteAtWireSpeed(cli));

    ASSERT_EQ(::kill(cli.pid(), SIGTERM), 0);

    EXPECT_EQ(cli.ReadAll(20s), "tessarn-cli: stopped. " + PartlyWrittenText() + "\n");
    EXPECT_EQ(cli.WaitExit(20s), 143);
}

// The radio takes the image but stops answering before its result: the write fails once the
// result wait is over. The program waits 20 s; this session, run in-process as the write verb
// runs it, is given a short wait.
TEST_F(WriteSafetyE2ETest, ARadioThatHangsUpMidWriteIsReportedAsPartlyWritten) {
    const std::string pty = StartSim({"--hang-up-after", "20"});
    ASSERT_FALSE(pty.empty());
    QtTestApp();
    Model model(folder.file("hang-up.ini"));
    TessarnDocument document(model.master);
    std::vector<std::string> args{"--port", pty};
    ClonePortOption port;
    ASSERT_TRUE(port.Extract(args));
    std::ostringstream progressText;
    CloneProgress progress(progressText, false);
    CloneSession session(document, port, progress, progressText, false, 500);

    const CloneService::Outcome outcome = session.service().Write(
        session.service().CheckWrite(), CloneService::Accepted::Shown, false);

    EXPECT_EQ(outcome.result, CloneService::Result::Failed);
    const std::string text = CloneSession::WithUnixLineEnds(outcome.text);
    EXPECT_EQ(text.substr(0, text.find('\n')), "No answer from transceiver.") << text;
    EXPECT_NE(text.find(PartlyWrittenText()), std::string::npos) << text;
}

TEST_F(WriteSafetyE2ETest, AWriteTheRadioRefusesIsPartlyWrittenButOneThatNeverStartedIsNot) {
    const std::string input = FactoryFile("input.kln");
    const struct {
        std::vector<std::string> simArgs;
        bool partly;
    } cases[] = {
        {{"--write-result", "01"}, true}, {{"--version-mismatch"}, false}, {{"--no-echo"}, false}};
    for (const auto& c : cases) {
        const std::string pty = StartSim(c.simArgs);
        ASSERT_FALSE(pty.empty());
        const ProcessResult run = Cli({"write", "--port", pty, input, "--radio-version", "1"});
        ASSERT_TRUE(sim.Stop(20s).has_value());
        EXPECT_EQ(run.exitStatus, kExitCloneFailed);
        EXPECT_EQ(run.err.find(PartlyWrittenText()) != std::string::npos, c.partly) << run.err;
    }
}

} // namespace
