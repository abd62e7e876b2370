// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Base of the tests that run tessarn-cli as a process on files of a temporary folder. Every run
// uses the folder's own profile, so no test reads or changes the user's settings.
class CliFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.ok());
        std::filesystem::create_directory(folder_.file("capture"));
    }

    std::string Path(const std::string& name) const { return folder_.file(name); }

    // Runs the tool with args, then the extra options and the folder's profile; standard input
    // comes from the file inputPath, standard output goes to outputFd when given.
    ProcessResult RunCli(std::vector<std::string> args, const std::vector<std::string>& extra = {},
                         std::chrono::milliseconds limit = std::chrono::seconds(20),
                         const std::string& inputPath = "/dev/null", int outputFd = -1) {
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"--profile", folder_.file("Tesrna.ini")});
        ProcessResult result =
            RunProcess(TESSARN_CLI_PATH, args, folder_.file("capture"), limit, inputPath, outputFd);
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.timedOut);
        return result;
    }

    TempFolder folder_;
};
