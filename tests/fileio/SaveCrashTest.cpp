// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/SafeFileWriter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kContentSize = 48 * 1024;
constexpr std::size_t kChunkSize = 4096;
constexpr int kRounds = 100;
// Chunks written per save; the kill points spread over a little more than two saves.
constexpr int kChunksPerSave = static_cast<int>((kContentSize + kChunkSize - 1) / kChunkSize);
constexpr int kKillSpread = 2 * kChunksPerSave + 3;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Saves first and second by turns until killed. Every chunk written is announced with one byte
// on the pipe, so the parent can wait for a given amount of progress before it kills.
[[noreturn]] void SaveForever(const std::string& path, const std::string& first,
                              const std::string& second, int progress, bool unnamed) {
    SafeFileWriter writer([progress](int fd, const void* data, std::size_t size) {
        const ssize_t written = ::write(fd, data, std::min(size, kChunkSize));
        const char tick = 0;
        // A lost tick only makes the parent wait for the next one.
        [[maybe_unused]] const ssize_t announced = ::write(progress, &tick, 1);
        return written;
    });
    writer.setUseUnnamedFile(unnamed);
    for (bool turn = false;; turn = !turn) {
        static_cast<void>(writer.Write(path, turn ? second : first));
    }
}

// A save killed at any moment leaves the old or the new file whole, and the next save leaves
// no temporary file behind. The kill point moves with a count of chunks written.
TEST(SaveCrash, KilledSaveLeavesAWholeFileAndTheNextSaveNoStrayFile) {
    const std::string before(kContentSize, 'o');
    const std::string first(kContentSize, 'a');
    const std::string second(kContentSize - 100, 'b');
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed file" : "named file");
        TempFolder temp;
        const std::string path = temp.file("out.kln");
        ASSERT_TRUE(SafeFileWriter().Write(path, before).ok());
        int leftBehind = 0;
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            int pipeEnds[2];
            ASSERT_EQ(::pipe(pipeEnds), 0);
            // The child never waits for the parent: a full pipe only drops ticks.
            ASSERT_EQ(::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(pipeEnds[0]);
                SaveForever(path, first, second, pipeEnds[1], unnamed);
            }
            ::close(pipeEnds[1]);
            const int killAfter = 1 + (round * 7) % kKillSpread;
            char ticks[64];
            for (int seen = 0; seen < killAfter;) {
                const ssize_t got =
                    ::read(pipeEnds[0], ticks,
                           std::min<std::size_t>(sizeof(ticks),
                                                 static_cast<std::size_t>(killAfter - seen)));
                ASSERT_GT(got, 0) << "the saving process ended by itself";
                seen += static_cast<int>(got);
            }
            ASSERT_EQ(::kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ::close(pipeEnds[0]);
            ASSERT_TRUE(WIFSIGNALED(status));

            const std::string found = TempFolder::read(path);
            EXPECT_TRUE(found == before || found == first || found == second)
                << "a file of " << found.size() << " bytes";
            leftBehind += Names(temp.path()).size() > 1 ? 1 : 0;

            ASSERT_TRUE(SafeFileWriter().Write(path, before).ok());
            EXPECT_EQ(Names(temp.path()), std::vector<std::string>{"out.kln"});
            EXPECT_EQ(TempFolder::read(path), before);
        }
        // Shows how often a kill left a named file for the next save to clear.
        RecordProperty(unnamed ? "left_behind_unnamed" : "left_behind_named", leftBehind);
    }
}

} // namespace
