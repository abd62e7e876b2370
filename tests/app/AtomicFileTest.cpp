/*
 * Tests AtomicFile's whole-file read and write inside a temporary folder. Reading must tell a
 * missing file from one that cannot be read. Writing must create missing folders, replace the file
 * while keeping its permission bits, and leave the old state on each kind of failure: a blocked
 * rename, a folder that cannot be made, or a write cut short. entriesIn counts a folder's entries,
 * which is how the tests show that no temporary file is left behind.
 */
#include "app/AtomicFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

std::size_t entriesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
    TempFolder temp;
    std::string text = "stale";
    // A missing file also clears the stale text. Reading the folder itself is a failure, and an
    // empty file still counts as read.
    EXPECT_EQ(AtomicFile::ReadWhole(temp.file("none.ini"), text), AtomicFile::ReadResult::Missing);
    EXPECT_EQ(text, "");
    EXPECT_EQ(AtomicFile::ReadWhole(temp.path().string(), text), AtomicFile::ReadResult::Failed);
    TempFolder::write(temp.file("empty.ini"), "");
    EXPECT_EQ(AtomicFile::ReadWhole(temp.file("empty.ini"), text), AtomicFile::ReadResult::Read);
}

TEST(AtomicFile, WriteCreatesFoldersReplacesAndKeepsPermissions) {
    TempFolder temp;
    const std::string path = temp.file("config/Tessarn/Tesrna.ini");
    ASSERT_TRUE(AtomicFile::WriteWhole(path, "[A]\nk=1\n"));
    EXPECT_EQ(TempFolder::read(path), "[A]\nk=1\n");

    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(AtomicFile::WriteWhole(path, "[A]\nk=2\n"));
    EXPECT_EQ(TempFolder::read(path), "[A]\nk=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The single entry is the ini file itself.
    EXPECT_EQ(entriesIn(temp.path() / "config/Tessarn"), 1u); // no temporary file left
}

TEST(AtomicFile, FailedRenameLeavesNothingBehind) {
    TempFolder temp;
    const std::string blocked = temp.file("Tesrna.ini");
    // A non-empty folder sits where the file should go, so replacing it fails. The one entry
    // counted afterwards is that folder.
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(AtomicFile::WriteWhole(blocked, "text"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inside"));
    EXPECT_EQ(entriesIn(temp.path()), 1u);
}

TEST(AtomicFile, FolderThatCannotBeCreatedFails) {
    TempFolder temp;
    TempFolder::write(temp.file("plain"), "x");
    // A plain file in the middle of the path makes the folders impossible to create, and that file
    // is left untouched.
    EXPECT_FALSE(AtomicFile::WriteWhole(temp.file("plain/sub/Tesrna.ini"), "text"));
    EXPECT_EQ(TempFolder::read(temp.file("plain")), "x");
}

// A write that fails half way (here: the file size limit, which holds even for root) must keep
// the old file whole.
TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    TempFolder temp;
    const std::string path = temp.file("Tesrna.ini");
    const std::string old = "[OPTION]\nComPort=2\n";
    TempFolder::write(path, old);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes writing past the limit fail with an error instead of ending the test
    // process. The 64-byte limit lies well below the 4096 bytes written.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = AtomicFile::WriteWhole(path, std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(TempFolder::read(path), old);
    EXPECT_EQ(entriesIn(temp.path()), 1u);
}

} // namespace
