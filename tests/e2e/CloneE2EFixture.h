// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the clone verbs' end-to-end tests: a temporary folder with a private profile and
// backup folder, dravian-sim on a pseudo-terminal, and tessarn-cli run as a process.
#include "support/ChildProcess.h"
#include "support/SimProcess.h"
#include "support/TempFolder.h"

#include "app/AppStartup.h"
#include "app/clsZazProfileIO.h"
#include "clonefile/CloneFileWriter.h"
#include "model/clsRig_Master.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace clone_e2e {

using namespace std::chrono_literals;

const std::string kCli = TESSARN_CLI_PATH;
const std::string kSim = DRAVIAN_SIM_PATH;
const std::string kCliClone = TESSARN_CLI_CLONE_PATH;

constexpr int kExitCloneFailed = 3;
constexpr std::int16_t kVersion = 1; // the simulator's default version

// A model set up for version kVersion, as the CLI starts with --radio-version 1.
class Model {
public:
    explicit Model(const std::string& profilePath) {
        AppStartup::PrepareProfile(profile_, profilePath);
        BandPlanOptions chosen;
        chosen.MtxVerNo = kVersion;
        AppStartup::Start(master, profile_, chosen);
    }
    clsRig_Master master;

private:
    clsZazProfileIO profile_;
};

class CloneE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.ok());
        // The CLI keeps its automatic backups inside the test's folder.
        ASSERT_EQ(::setenv("XDG_DATA_HOME", folder.file("data").c_str(), 1), 0);
    }

    // The backups the CLI has made, oldest first.
    std::vector<std::string> Backups() const {
        std::vector<std::string> paths;
        std::error_code error;
        for (std::filesystem::directory_iterator it(backups, error), end; !error && it != end;
             it.increment(error)) {
            paths.push_back(it->path().string());
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Starts the simulator (stopped with this test process, or when idle) and returns the path
    // of its pseudo-terminal. Its stderr goes to stderrPath when one is given.
    std::string StartSim(std::vector<std::string> args, const std::string& stderrPath = "") {
        args.insert(args.end(),
                    {"--parent-pid", std::to_string(::getpid()), "--idle-timeout", "60"});
        if (!sim.Start(kSim, args, stderrPath)) {
            return {};
        }
        return sim.ReadLine(10s).value_or("");
    }

    // Runs tessarn-cli with a private profile; output captured in a sub-folder.
    ProcessResult Cli(std::vector<std::string> args) {
        args.insert(args.end(), {"--profile", profile});
        std::filesystem::create_directories(capture);
        return RunProcess(kCli, args, capture, 60s);
    }

    // A clone data file made by the CLI: the factory image of the version, normalised.
    std::string FactoryFile(const std::string& name) {
        const std::string path = folder.file(name);
        EXPECT_EQ(Cli({"new", "--radio-version", "1", "-o", path}).exitStatus, 0);
        EXPECT_EQ(Cli({"normalize", path, "-o", path, "--radio-version", "1"}).exitStatus, 0);
        return path;
    }

    // A clone data file whose bytes (all but the format marker) are scrambled, so that reading
    // it decodes, repairs and re-encodes almost every record.
    std::string ScrambledFile(const std::string& name) {
        Model model(folder.file("scramble.ini"));
        clsZazRadio& radio = model.master.Radio();
        std::uint32_t state = 12345;
        for (std::int32_t a = 0; a < 0x2D30; ++a) {
            state = state * 1103515245u + 12345u;
            (void)radio.eepImage.WriteByte(a, static_cast<std::uint8_t>(state >> 16));
        }
        const std::string path = folder.file(name);
        EXPECT_EQ(SaveCloneFile(path, radio), 0);
        return path;
    }

    TempFolder folder;
    const std::string profile = folder.file("Tesrna.ini");
    const std::string capture = folder.file("capture");
    const std::string backups = folder.file("data/Tessarn/backups");
    SimProcess sim;
};

} // namespace clone_e2e
