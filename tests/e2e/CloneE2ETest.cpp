// SPDX-License-Identifier: GPL-3.0-or-later
// tessarn-cli's clone verbs against dravian-sim over a real pseudo-terminal: information,
// setup, read and write, and every fault the simulator can inject.
#include "CloneE2EFixture.h"
#include "support/ChildProcess.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"
#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileWriter.h"
#include "document/TessarnDocument.h"
#include "model/RigModelChecks.h"
#include "model/clsRig_Master.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace clone_e2e;

TEST_F(CloneE2ETest, InformationShowsModelAndComment) {
    // A tab and the two bytes of a UTF-8 letter are not shown as they are.
    const std::string pty = StartSim({"--comment", "E2E\tR\xC3\xA9"
                                                   "DIO"});
    ASSERT_FALSE(pty.empty());
    const ProcessResult run = Cli({"info", "--port", pty, "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "Model : Dravian\n\nComment : E2E R  DIO      \n");
    EXPECT_EQ(run.err, ""); // no progress display when stderr is not a terminal
}

TEST_F(CloneE2ETest, VerboseSaysHowThePortAndTheCloneThreadWereSetUp) {
    const std::string pty = StartSim({});
    ASSERT_FALSE(pty.empty());
    const ProcessResult run = Cli({"info", "--verbose", "--port", pty, "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Model : Dravian\n", 0), 0u) << run.out;
    const std::string portLine =
        "tessarn-cli: port " + pty + ": not a USB serial adapter: left as it is\n";
    ASSERT_EQ(run.err.rfind(portLine, 0), 0u) << run.err;
    // Real-time where the test runs with the privilege, else what it fell back to.
    const std::string thread = run.err.substr(portLine.size());
    const std::string prefix = "tessarn-cli: clone thread scheduling: ";
    EXPECT_TRUE(thread.rfind(prefix + "real-time", 0) == 0 ||
                thread.rfind(prefix + "normal, as before (real-time not permitted", 0) == 0)
        << thread;
    EXPECT_EQ(std::count(thread.begin(), thread.end(), '\n'), 1) << thread;
}

TEST_F(CloneE2ETest, SetupStoresTheRadiosBandPlanForLaterCommands) {
    const std::string pty = StartSim({"--radio-version", "3", "--option-b", "01"});
    ASSERT_FALSE(pty.empty());
    // Without setup the profile knows no version: the radio does not match.
    ProcessResult run = Cli({"info", "--port", pty});
    EXPECT_EQ(run.exitStatus, kExitCloneFailed);
    EXPECT_EQ(run.err, "tessarn-cli: Version number does not match.\n\n"
                       "The transceiver cannot be programmed with the current setting.\n"
                       "The transceiver's version does not match the initial setup.\n");

    run = Cli({"setup", "--port", pty});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string stored = ReadWholeFile(profile);
    EXPECT_NE(stored.find("M_Property_V=3"), std::string::npos) << stored;
    EXPECT_NE(stored.find("M_Property_E=1"), std::string::npos) << stored;

    run = Cli({"info", "--port", pty});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
}

TEST_F(CloneE2ETest, WithoutPortTheProfilesPortAndItsDeviceAreUsed) {
    const std::string pty = StartSim({});
    ASSERT_FALSE(pty.empty());
    // As the window keeps them: the port number and the device chosen for it.
    TempFolder::write(profile, "[OPTION]\r\nComPort=3\r\nComDevice(3)=" + pty + "\r\n");
    ProcessResult run = Cli({"info", "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;

    // Another number follows the default rule, whatever device COM 3 has.
    TempFolder::write(profile, "[OPTION]\r\nComDevice(3)=" + pty + "\r\n");
    run = Cli({"info", "--port", "4", "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, kExitCloneFailed);
    EXPECT_EQ(run.err.rfind("tessarn-cli: Cannot access COM4.\n", 0), 0u) << run.err;
}

TEST_F(CloneE2ETest, ReadSavesTheRadiosImageAsTheProgramWouldShowIt) {
    // An image already in the program's form comes back byte for byte.
    {
        const std::string image = FactoryFile("factory.kln");
        const std::string pty = StartSim({"--image", image});
        ASSERT_FALSE(pty.empty());
        const std::string out = folder.file("read.kln");
        const ProcessResult run = Cli({"read", "--port", pty, "-o", out, "--radio-version", "1"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadWholeFile(out), ReadWholeFile(image));
        ASSERT_TRUE(sim.Stop(20s).has_value());
    }
    // Any other image comes back as the program decodes and re-encodes it.
    const std::string image = ScrambledFile("scrambled.kln");
    const std::string expected = folder.file("expected.kln");
    ASSERT_EQ(Cli({"normalize", image, "-o", expected, "--radio-version", "1"}).exitStatus, 0);
    ASSERT_NE(ReadWholeFile(expected), ReadWholeFile(image));
    const std::string pty = StartSim({"--image", image});
    ASSERT_FALSE(pty.empty());
    const std::string out = folder.file("read2.kln");
    const ProcessResult run = Cli({"read", "--port", pty, "-o", out, "--radio-version", "1"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadWholeFile(out), ReadWholeFile(expected));
}

// An output the read cannot save to is refused before the port is opened, with the message of
// a failed save: the radio hears nothing (its log of requests stays empty) and no backup is made.
TEST_F(CloneE2ETest, ReadRefusesAnOutputItCannotSaveBeforeTheRadioIsAsked) {
    const std::string log = folder.file("sim.log");
    const std::string pty = StartSim({"--verbose"}, log);
    ASSERT_FALSE(pty.empty());
    const struct {
        std::string out;
        std::string reason;
    } cases[] = {
        {folder.file("missing/read.kln"), "No such file or directory."},
        {folder.path().string(), "The path is a folder, not a regular file."},
    };
    for (const auto& c : cases) {
        const ProcessResult run = Cli({"read", "--port", pty, "-o", c.out, "--radio-version", "1"});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "tessarn-cli: " + c.out + ": Cannot save file. " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadWholeFile(log), "") << "the radio was asked";
    EXPECT_TRUE(Backups().empty());
    // The log does show a read that is let through.
    const ProcessResult read =
        Cli({"read", "--port", pty, "-o", folder.file("read.kln"), "--radio-version", "1"});
    EXPECT_EQ(read.exitStatus, 0) << read.err;
    EXPECT_NE(ReadWholeFile(log).find("E2: sending"), std::string::npos) << ReadWholeFile(log);
}

// True once process pid holds the device open (a link in /proc/PID/fd points at it).
bool HoldsOpen(pid_t pid, const std::string& device) {
    std::error_code error;
    const std::filesystem::path wanted = std::filesystem::canonical(device, error);
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(entry.path(), linkError) == wanted) {
            return true;
        }
    }
    return false;
}

TEST_F(CloneE2ETest, CtrlCDuringAReadClosesThePortSavesNothingAndExitsWith130) {
    const std::string pty = StartSim({"--realtime"}); // a read then takes half a minute
    ASSERT_FALSE(pty.empty());
    const std::string out = folder.file("read.kln");
    // Through a shell that becomes tessarn-cli (and that the clone program, in the same process),
    // so that its stderr comes on the pipe: a clean stop says so, death by the signal would not.
    SimProcess cli;
    ASSERT_TRUE(cli.Start("/bin/sh", {"-c", "exec \"$0\" \"$@\" 2>&1", kCli, "read", "--port", pty,
                                      "-o", out, "--radio-version", "1", "--profile", profile}));
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!HoldsOpen(cli.pid(), pty) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(HoldsOpen(cli.pid(), pty)) << "the read never opened the port";

    ASSERT_EQ(::kill(cli.pid(), SIGINT), 0);

    EXPECT_EQ(cli.ReadAll(20s), "tessarn-cli: stopped. Nothing was saved.\n");
    EXPECT_EQ(cli.WaitExit(20s), 130);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CloneE2ETest, WriteSendsTheWritePreparedImageAndLeavesTheFileAlone) {
    const std::string input = ScrambledFile("input.kln");
    const std::string before = ReadWholeFile(input);
    const std::string received = folder.file("received.kln");
    const std::string pty = StartSim({"--save-received", received});
    ASSERT_FALSE(pty.empty());

    // Scrambled channels lie outside the bands: they are listed, and left out.
    const ProcessResult run =
        Cli({"write", "--port", pty, input, "--radio-version", "1", "--allow-dropped"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Clone writing succeeded.\n\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" channels the radio cannot use were not written.\n\nTurn the "
                           "transceiver power off and on to use\nthe transceiver under its new "
                           "conditions.\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("will not be written"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(input), before);

    // What the radio must have got: the file loaded as the window loads it, then the write
    // check with the radio's answer, which prepares the image.
    Model model(folder.file("expect.ini"));
    clsRig_Master& master = model.master;
    TessarnDocument document(master);
    ASSERT_EQ(document.Load(input), 0);
    const clsZazEeprom loaded = master.Radio().eepImage;
    ByteString answer{0xEF, 0xEE, 0xE1, 0x25, 0x07, 0x00, 0x01};
    answer.insert(answer.end(), 16, ' ');
    answer.insert(answer.end(), {kVersion, 0x00, 0x00});
    RigModelChecks checks(master);
    ASSERT_EQ(checks.RigOpFunc_CheckInfoToWrite(answer), 0);

    clsZazEeprom got;
    ASSERT_EQ(LoadCloneFile(received, got, master.Radio(), master.Radio().eepInitial), 0);
    EXPECT_TRUE(got.IsSameAs(master.Radio().eepImage));
    EXPECT_FALSE(got.IsSameAs(loaded)); // the preparation did change this image
}

TEST_F(CloneE2ETest, EachReadAndWriteLeavesABackupUnlessTurnedOff) {
    const std::string image = ScrambledFile("radio.kln");
    std::string pty = StartSim({"--image", image});
    ASSERT_FALSE(pty.empty());

    const std::string out = folder.file("read.kln");
    ProcessResult run = Cli({"read", "--port", pty, "-o", out, "--radio-version", "1"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_EQ(Backups().size(), 1u);
    const std::string readBackup = Backups().front();
    EXPECT_NE(readBackup.find("-read.kln"), std::string::npos) << readBackup;
    // The backup holds the image as the radio sent it, not as the program re-encodes it.
    Model model(folder.file("expect.ini"));
    clsZazRadio& radio = model.master.Radio();
    clsZazEeprom sent;
    clsZazEeprom kept;
    ASSERT_EQ(LoadCloneFile(image, sent, radio, radio.eepInitial), 0);
    ASSERT_EQ(LoadCloneFile(readBackup, kept, radio, radio.eepInitial), 0);
    EXPECT_TRUE(kept.IsSameAs(sent));
    EXPECT_NE(ReadWholeFile(readBackup), ReadWholeFile(out));
    ASSERT_TRUE(sim.Stop(20s).has_value());

    const std::string received = folder.file("received.kln");
    pty = StartSim({"--save-received", received});
    ASSERT_FALSE(pty.empty());
    run = Cli({"write", "--port", pty, out, "--radio-version", "1", "--allow-dropped"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> two = Backups();
    ASSERT_EQ(two.size(), 2u);
    const auto written = std::find_if(two.begin(), two.end(), [](const std::string& path) {
        return path.find("-write.kln") != std::string::npos;
    });
    ASSERT_NE(written, two.end());
    clsZazEeprom got;
    clsZazEeprom keptSent;
    ASSERT_EQ(LoadCloneFile(received, got, radio, radio.eepInitial), 0);
    ASSERT_EQ(LoadCloneFile(*written, keptSent, radio, radio.eepInitial), 0);
    EXPECT_TRUE(keptSent.IsSameAs(got));

    for (const char* verb : {"read", "write"}) {
        run = std::string(verb) == "read"
                  ? Cli({"read", "--port", pty, "-o", out, "--radio-version", "1", "--no-backup"})
                  : Cli({"write", "--port", pty, out, "--radio-version", "1", "--no-backup",
                         "--allow-dropped"});
        ASSERT_EQ(run.exitStatus, 0) << verb << run.err;
    }
    EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(CloneE2ETest, ABackupThatCannotBeSavedDoesNotFailTheRead) {
    std::filesystem::create_directories(folder.file("data"));
    std::ofstream(folder.file("data/Tessarn")) << "a file where the folder should be";
    const std::string pty = StartSim({"--image", FactoryFile("factory.kln")});
    ASSERT_FALSE(pty.empty());
    const std::string out = folder.file("read.kln");
    const ProcessResult run = Cli({"read", "--port", pty, "-o", out, "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(run.err.rfind("tessarn-cli: no backup: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// How many of the backups hold what a failed verify read back.
long VerifyBackups(const std::vector<std::string>& paths) {
    return std::count_if(paths.begin(), paths.end(), [](const std::string& path) {
        return path.find("-verify") != std::string::npos;
    });
}

TEST_F(CloneE2ETest, WriteVerifyReadsBackAndNamesWhatTheRadioHoldsWrongly) {
    const std::string input = folder.file("input.kln");
    ASSERT_EQ(Cli({"new", "--radio-version", "1", "-o", folder.file("new.kln")}).exitStatus, 0);
    ASSERT_EQ(Cli({"edit", folder.file("new.kln"), "-o", input, "--radio-version", "1",
                   "edit mem-0 3 freq=145.5"})
                  .exitStatus,
              0);
    const struct {
        std::vector<std::string> simArgs;
        int exitStatus;
        std::string differences; // the lines after the verify failure's heading
    } cases[] = {
        {{}, 0, ""},
        // Byte 0035 lies in memory channel 3's record: its offset field.
        {{"--corrupt-stored", "0035"}, 5, "  Memory 003 Offset Freq.: 0.000000 -> 1.275000\n"},
        {{"--corrupt-stored", "2B90"}, 5, "  bytes 2B90 differ; no visible field changes\n"},
    };
    for (const auto& c : cases) {
        const std::string pty = StartSim(c.simArgs);
        ASSERT_FALSE(pty.empty());
        const std::vector<std::string> before = Backups();
        const std::size_t backupsBefore = before.size();
        const ProcessResult run =
            Cli({"write", "--verify", "--port", pty, input, "--radio-version", "1"});
        ASSERT_TRUE(sim.Stop(20s).has_value());
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        const std::string heading = "Verify failed: the radio holds something other than what "
                                    "was written (written -> read back):\n";
        if (c.exitStatus == 0) {
            EXPECT_NE(run.out.find("Verified: the radio holds what was written.\n"),
                      std::string::npos)
                << run.out;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(Backups().size(), backupsBefore + 1); // the write's
        } else {
            EXPECT_EQ(run.err, heading + c.differences);
            const std::vector<std::string> after = Backups();
            ASSERT_EQ(after.size(), backupsBefore + 2); // the write's and what was read back
            EXPECT_EQ(VerifyBackups(after), VerifyBackups(before) + 1);
        }
    }
}

TEST_F(CloneE2ETest, AFileThatDoesNotLoadIsNeverSent) {
    const std::string received = folder.file("received.kln");
    const std::string pty = StartSim({"--save-received", received});
    ASSERT_FALSE(pty.empty());
    const std::string input = folder.file("broken.kln");
    TempFolder::write(input, "25070001\r\nnot a data line\r\n");
    const ProcessResult run = Cli({"write", "--port", pty, input, "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "tessarn-cli: " + input + ": Illegal data.\n");
    EXPECT_EQ(ReadWholeFile(input), "25070001\r\nnot a data line\r\n");
    EXPECT_FALSE(std::filesystem::exists(received));
}

struct FaultCase {
    const char* fault;
    std::vector<std::string> simArgs;
    const char* verb; // "read" or "write"
    const char* headline;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.fault;
}

class CloneFaultTest : public CloneE2ETest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CloneFaultTest, GivesItsMessageAndLeavesTheUsersFilesIntact) {
    const FaultCase& c = GetParam();
    std::vector<std::string> simArgs = c.simArgs;
    const std::string received = folder.file("received.kln");
    simArgs.insert(simArgs.end(), {"--save-received", received});
    const std::string pty = StartSim(simArgs);
    ASSERT_FALSE(pty.empty());

    const std::string input = FactoryFile("input.kln");
    const std::string inputBefore = ReadWholeFile(input);
    const std::string out = folder.file("out.kln");
    const std::string outBefore = "an older file that must survive\n";
    TempFolder::write(out, outBefore);

    const ProcessResult run = std::string(c.verb) == "read"
                                  ? Cli({"read", "--port", pty, "-o", out, "--radio-version", "1"})
                                  : Cli({"write", "--port", pty, input, "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, kExitCloneFailed) << run.err;
    EXPECT_EQ(run.err.rfind(std::string("tessarn-cli: ") + c.headline + "\n", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadWholeFile(out), outBefore);
    EXPECT_EQ(ReadWholeFile(input), inputBefore);
    EXPECT_FALSE(std::filesystem::exists(received)) << "the radio took a write";
}

INSTANTIATE_TEST_SUITE_P(
    SimFaults, CloneFaultTest,
    ::testing::Values(
        FaultCase{"ReadNoEcho", {"--no-echo"}, "read", "Cannot access COM port."},
        FaultCase{"ReadNoAnswer", {"--no-answer"}, "read", "No answer from transceiver."},
        FaultCase{"ReadBadChecksum", {"--bad-checksum", "7"}, "read", "Illegal data."},
        FaultCase{"ReadSkippedPacket", {"--skip-packet", "7"}, "read", "There is not enough data."},
        FaultCase{"ReadWrongModel", {"--wrong-model"}, "read", "Cannot Clone."},
        FaultCase{"ReadWrongSub", {"--wrong-sub"}, "read", "Illegal Information."},
        FaultCase{"ReadShortInfo", {"--short-info"}, "read", "Illegal Information."},
        FaultCase{"ReadVersionMismatch",
                  {"--version-mismatch"},
                  "read",
                  "Version number does not match."},
        FaultCase{"ReadVersion15", {"--version-15"}, "read", "Illegal Information."},
        FaultCase{"ReadHangUp", {"--hang-up-after", "20"}, "read", "No answer from transceiver."},
        FaultCase{"WriteNoEcho", {"--no-echo"}, "write", "Cannot access COM port."},
        FaultCase{"WriteWrongModel", {"--wrong-model"}, "write", "Cannot Clone."},
        FaultCase{"WriteVersionMismatch",
                  {"--version-mismatch"},
                  "write",
                  "Version number does not match."},
        FaultCase{"WriteRefused", {"--write-result", "01"}, "write", "Cannot write cloning data."}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.fault); });

TEST_F(CloneE2ETest, APortThatDoesNotExistIsNamedWithTheReason) {
    const std::string out = folder.file("out.kln");
    const ProcessResult run =
        Cli({"read", "--port", "/nonexistent/ttyUSB0", "-o", out, "--radio-version", "1"});
    EXPECT_EQ(run.exitStatus, kExitCloneFailed);
    EXPECT_EQ(run.err.rfind("tessarn-cli: Cannot access /nonexistent/ttyUSB0.\n", 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find("/nonexistent/ttyUSB0 does not exist."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// True when every folder from the root down to path lets other users pass through it.
bool OthersMayEnter(const std::filesystem::path& path) {
    for (std::filesystem::path p = path; !p.empty(); p = p.parent_path()) {
        struct stat info {};
        if (::stat(p.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (p == p.root_path()) {
            break;
        }
    }
    return true;
}

// A fresh folder (mode 755) that another user may enter, under the first temporary folder that
// lets them in; removed at the end. Empty path when none does.
class FolderForOthers {
public:
    FolderForOthers() {
        for (const std::filesystem::path& base :
             {std::filesystem::temp_directory_path(), std::filesystem::path("/tmp"),
              std::filesystem::path("/var/tmp")}) {
            if (!OthersMayEnter(base)) {
                continue;
            }
            std::string pattern = (base / "tessarn-other-XXXXXX").string();
            if (::mkdtemp(pattern.data()) != nullptr && ::chmod(pattern.c_str(), 0755) == 0) {
                path_ = pattern;
                return;
            }
        }
    }
    ~FolderForOthers() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FolderForOthers(const FolderForOthers&) = delete;
    FolderForOthers& operator=(const FolderForOthers&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The CLI runs as the unprivileged user "nobody". The checkout may lie under a folder that user
// cannot enter (a mode-700 temporary folder), so the CLI and the clone program it starts are
// copied into a folder they may reach; their libraries are the system's.
TEST_F(CloneE2ETest, APortTheUserMayNotOpenSaysHowToGetAccess) {
    const char* setpriv = "/usr/bin/setpriv";
    if (::geteuid() != 0 || ::access(setpriv, X_OK) != 0) {
        GTEST_SKIP() << "needs root and setpriv to run the CLI as an unprivileged user";
    }
    if (::getpwnam("nobody") == nullptr || ::getgrnam("nogroup") == nullptr) {
        GTEST_SKIP() << "no unprivileged user \"nobody\" (group \"nogroup\") on this machine";
    }
    FolderForOthers shared;
    ASSERT_FALSE(shared.path().empty()) << "no temporary folder another user may enter";
    namespace fs = std::filesystem;
    const fs::path cli = shared.path() / fs::path(kCli).filename();
    for (const fs::path& program : {fs::path(kCli), fs::path(kCliClone)}) {
        fs::copy_file(program, shared.path() / program.filename());
    }

    const std::string pty = StartSim({});
    ASSERT_FALSE(pty.empty());
    ASSERT_EQ(::chmod(pty.c_str(), 0600), 0); // only its owner (root) may open it
    std::filesystem::create_directories(capture);
    const ProcessResult run = RunProcess(
        setpriv,
        {"--reuid=nobody", "--regid=nogroup", "--clear-groups", cli.string(), "info", "--port", pty,
         "--radio-version", "1", "--profile", (shared.path() / "nobody.ini").string()},
        capture, 60s);
    EXPECT_EQ(run.exitStatus, kExitCloneFailed) << run.err;
    EXPECT_EQ(run.err.rfind("tessarn-cli: Cannot access " + pty + ".\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("You may not open the serial port " + pty), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("usermod -aG"), std::string::npos) << run.err;
}

} // namespace
