// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SimProcess.h"
#include "SimTestFrames.h"
#include "clone/Kln3Frame.h"
#include "sim/SimImageFile.h"
#include "support/SimPtyPort.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

using namespace SimTestFrames;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The simulator executable comes from the build through the DRAVIAN_SIM_PATH macro, and every test
// here that starts the simulator launches this path.
const std::string kSim = DRAVIAN_SIM_PATH;

// Reads the whole file as raw bytes into a string; if the file cannot be opened, nothing is
// inserted and the result is empty.
std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// True once the bytes hold a complete radio frame with this command.
SimPtyPort::Done UntilRadioFrame(std::uint8_t command) {
    // The predicate re-splits all bytes received so far on each call, so it holds as soon as any
    // frame with the command is complete, even when other frames come before or after it.
    return [command](const ByteString& received) {
        for (const ByteString& frame : RadioFrames(received)) {
            if (frame[Kln3Frame::kCommandIndex] == command) {
                return true;
            }
        }
        return false;
    };
}

// Each test gets its own temporary folder for pty, image and timing files, and SetUp stops the
// test before it starts if the folder could not be made.
class SimProcessTest : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override { ASSERT_TRUE(folder.ok()); }

    // Starts the simulator, which is told to stop with this test process and when idle.
    static std::string StartSim(SimProcess& sim, std::vector<std::string> args) {
        // The arguments are added after the caller's own. The 60 s idle limit is well above the 10
        // s and 20 s waits used by the exchanges below.
        args.insert(args.end(), {"--parent-pid", std::to_string(getpid()), "--idle-timeout", "60"});
        if (!sim.Start(kSim, args)) {
            return {};
        }
        // The simulator's first output line is the pseudo-terminal path. A failed start, or no
        // line within 10 s, gives an empty string, and the following Open then fails.
        return sim.ReadLine(10s).value_or("");
    }
};

TEST_F(SimProcessTest, EchoesAndAnswersTheInformationRequestOnItsPseudoTerminal) {
    const fs::path ptyFile = folder.path() / "pty";
    SimProcess sim;
    const std::string path = StartSim(sim, {"--pty-file", ptyFile.string(), "--radio-version", "3",
                                            "--comment", "PROCESS TEST", "--option-b", "02"});
    // rfind with position 0 only matches at the start, so this checks that the path begins with
    // /dev/pts/.
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << "first line: " << path;
    // The --pty-file holds the same path the simulator printed, ending in one newline.
    EXPECT_EQ(FileText(ptyFile), path + "\n");

    SimPtyPort port;
    ASSERT_TRUE(port.Open(path));
    // The received bytes include the cable's echo of the request as well as the radio's answer.
    const ByteString received = port.Exchange(InfoRequest(), UntilRadioFrame(0xE1), 10s);

    // Expected answer from the address pair on: EF EE, command E1, then the same model and
    // sub-code bytes as the healthy case in SimRadioTest.
    ByteString info{0xEF, 0xEE, 0xE1, 0x25, 0x07, 0x00, 0x01};
    // "PROCESS TEST" is 12 characters; the answer pads the comment with spaces to 16.
    const std::string comment = "PROCESS TEST    ";
    info.insert(info.end(), comment.begin(), comment.end());
    // The last three bytes are the version from --radio-version 3, option flags A (00) and option
    // flags B from --option-b 02.
    info = Concat(info, {0x03, 0x00, 0x02});
    // On the line this is the echoed request, then FE FE, the answer and the FD terminator.
    EXPECT_EQ(received, Concat(InfoRequest(), Concat(Concat({0xFE, 0xFE}, info), {0xFD})));

    EXPECT_EQ(sim.Stop(5s), 0) << "SIGTERM ends the simulator cleanly";
    // The pty file is gone once the simulator has exited.
    EXPECT_FALSE(fs::exists(ptyFile));
}

// Through a USB serial adapter (a small buffer, so that it fills as well as times out) the
// program gets every byte the line gives, in order; the timing file counts the runs.
TEST_F(SimProcessTest, AUsbAdapterHandsOnWhatTheLineGives) {
    // Each call starts its own simulator and port, so both runs begin from the same state and
    // their bytes can be compared directly.
    const auto exchange = [this](const std::vector<std::string>& args) {
        SimProcess sim;
        SimPtyPort port;
        const std::string path = StartSim(sim, args);
        if (!port.Open(path)) {
            ADD_FAILURE() << "path: " << path;
            return ByteString{};
        }
        const ByteString received = port.Exchange(InfoRequest(), UntilRadioFrame(0xE1), 10s);
        EXPECT_EQ(sim.Stop(5s), 0);
        return received;
    };
    const fs::path timing = folder.path() / "timing";
    // Baseline: the line paced at 115200 with no adapter in between.
    const ByteString plain = exchange({"--pace", "115200"});
    ASSERT_FALSE(plain.empty());
    // A 5-byte adapter buffer with latency 2 must still hand the program exactly the bytes of the
    // baseline run, in the same order.
    EXPECT_EQ(exchange({"--pace", "115200", "--adapter-buffer", "5", "--adapter-latency", "2",
                        "--timing-file", timing.string()}),
              plain);
    long long runs = 0;
    int realtime = -1;
    // The format reads the run count, skips three whitespace-separated fields and reads realtime,
    // so 2 conversions means the file has the expected layout. Only the run count is checked after
    // that.
    EXPECT_EQ(std::sscanf(FileText(timing).c_str(), "runs=%lld %*s %*s %*s realtime=%d", &runs,
                          &realtime),
              2)
        << FileText(timing);
    EXPECT_GE(runs, 1);
}

TEST_F(SimProcessTest, ServesItsImageFileAndSavesTheImageItIsSent) {
    // Both images start from the default-option factory image; the pattern arguments 7 and 8 mark
    // which image is which.
    const clsZazEeprom factory = SimImageFile::FactoryImage(SimOptions{});
    const clsZazEeprom served = PatternImage(factory, 7);
    const clsZazEeprom sent = PatternImage(factory, 8);
    const fs::path in = folder.path() / "in.kln";
    const fs::path out = folder.path() / "out.kln";
    std::string error;
    // Save returns 0 on success and otherwise leaves a message in error.
    ASSERT_EQ(SimImageFile::Save(in.string(), served, error), 0) << error;

    SimProcess sim;
    const std::string path =
        StartSim(sim, {"--image", in.string(), "--save-received", out.string()});
    SimPtyPort port;
    ASSERT_TRUE(port.Open(path)) << "path: " << path;

    // Read: the packets rebuild the served image.
    clsZazEeprom readBack;
    (void)readBack.FillBlock(0, 0x00, readBack.eeSize());
    for (const ByteString& frame :
         RadioFrames(port.Exchange(ReadRequest(), UntilRadioFrame(Kln3Frame::kCmdEnd), 20s))) {
        // Frames that do not decode as data packets, such as the closing end frame, are skipped.
        if (const auto packet = Kln3Frame::DecodeDataPacket(frame)) {
            ASSERT_EQ(readBack.WriteBlock(packet->address, packet->data), 0);
        }
    }
    EXPECT_TRUE(readBack.IsSameAs(served));

    // Write: acknowledged with E6 00 and saved as a clone data file.
    ByteString frames;
    // All write frames are joined and sent in one Exchange, the way the program would send a whole
    // write.
    for (const ByteString& frame : WriteFrames(sent)) {
        frames = Concat(frames, frame);
    }
    const auto answers =
        RadioFrames(port.Exchange(frames, UntilRadioFrame(Kln3Frame::kCmdWriteResult), 20s));
    // The echo of the write frames is not counted as a radio frame, so exactly one answer is
    // expected.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (ByteString{0xEF, 0xEE, 0xE6, 0x00}));
    clsZazEeprom saved;
    // The file written through --save-received loads with the same SimImageFile::Load the program
    // uses for clone files.
    ASSERT_EQ(SimImageFile::Load(out.string(), saved, error), 0) << error;
    EXPECT_TRUE(saved.IsSameAs(sent));

    EXPECT_EQ(sim.Stop(5s), 0);
}

// The simulator is started directly rather than through StartSim, so the only parent it watches is
// the sleep process and not this test process.
TEST_F(SimProcessTest, EndsWhenTheWatchedProcessEnds) {
    SimProcess watched;
    ASSERT_TRUE(watched.Start("/bin/sleep", {"60"}));
    SimProcess sim;
    ASSERT_TRUE(sim.Start(kSim, {"--parent-pid", std::to_string(watched.pid())}));
    ASSERT_TRUE(sim.ReadLine(10s).has_value());

    // No exit value within 300 ms means the simulator is still running while the watched process
    // lives.
    EXPECT_FALSE(sim.WaitExit(300ms).has_value()) << "the simulator stopped on its own";
    watched.Stop(5s); // ends and reaps it
    // After the watched process ends, the simulator must exit by itself with code 0 within 5 s.
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

TEST_F(SimProcessTest, EndsAfterTheIdleTimeout) {
    SimProcess sim;
    // The idle timeout takes fractional seconds; with no client connecting, 0.2 s of idleness ends
    // the process.
    ASSERT_TRUE(sim.Start(kSim, {"--idle-timeout", "0.2"}));
    ASSERT_TRUE(sim.ReadLine(10s).has_value());
    EXPECT_EQ(sim.WaitExit(5s), 0);
}

TEST_F(SimProcessTest, HelpListsTheOptionsAndBadArgumentsFail) {
    SimProcess version;
    ASSERT_TRUE(version.Start(kSim, {"--version"}));
    // --version prints the program name and the build's TESSARN_VERSION on one line and exits with
    // 0.
    EXPECT_EQ(version.ReadAll(5s), "dravian-sim " TESSARN_VERSION "\n");
    EXPECT_EQ(version.WaitExit(5s), 0);

    SimProcess help;
    ASSERT_TRUE(help.Start(kSim, {"--help"}));
    const std::string text = help.ReadAll(5s);
    EXPECT_EQ(help.WaitExit(5s), 0);
    // Each option only has to appear somewhere in the help text; its description is not checked.
    for (const char* option :
         {"--image", "--radio-version", "--save-received", "--realtime", "--pty-file",
          "--parent-pid", "--idle-timeout", "--no-echo", "--no-answer", "--bad-checksum",
          "--skip-packet", "--wrong-model", "--wrong-sub", "--short-info", "--version-mismatch",
          "--version-15", "--write-result", "--hang-up-after"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }

    // An unknown option and an out-of-range radio version both exit with code 2.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"--radio-version", "99"}}) {
        SimProcess bad;
        ASSERT_TRUE(bad.Start(kSim, args));
        EXPECT_EQ(bad.WaitExit(5s), 2) << args[0];
    }
    SimProcess missing;
    // A missing image file is a different failure from a bad argument and exits with code 1.
    ASSERT_TRUE(missing.Start(kSim, {"--image", (folder.path() / "none.kln").string()}));
    EXPECT_EQ(missing.WaitExit(5s), 1);
}

} // namespace
