// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/WholeFileRead.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

TEST(WholeFileRead, ReadTellsMissingFromUnreadable) {
    TempFolder temp;
    std::string text = "stale";
    EXPECT_EQ(ReadWholeFile(temp.file("none.ini"), text), FileReadResult::Missing);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ReadWholeFile(temp.path().string(), text), FileReadResult::Failed);
    TempFolder::write(temp.file("some.ini"), "[A]\nk=1\n");
    EXPECT_EQ(ReadWholeFile(temp.file("some.ini"), text), FileReadResult::Read);
    EXPECT_EQ(text, "[A]\nk=1\n");
    TempFolder::write(temp.file("empty.ini"), "");
    EXPECT_EQ(ReadWholeFile(temp.file("empty.ini"), text), FileReadResult::Read);
    EXPECT_EQ(text, "");
}

// Sparse files, so that the sizes cost no disk: a file above the limit is refused by its size,
// one at the limit is read whole.
TEST(WholeFileRead, FilesAboveTheLimitAreRefusedUnread) {
    TempFolder temp;
    const struct {
        std::uintmax_t size;
        FileReadResult result;
    } cases[] = {
        {kMaxWholeFileBytes + 1, FileReadResult::TooLarge},
        {std::uintmax_t{3} << 30, FileReadResult::TooLarge},
        {kMaxWholeFileBytes, FileReadResult::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string path = temp.file("big.csv");
        TempFolder::write(path, "");
        std::filesystem::resize_file(path, c.size);
        std::string text = "stale";
        EXPECT_EQ(ReadWholeFile(path, text), c.result);
        EXPECT_EQ(text.size(), c.result == FileReadResult::Read ? c.size : 0u);
    }
}

// A file whose size the system does not tell beforehand (files under /proc say 0) is read no
// further than one byte past the limit.
TEST(WholeFileRead, AFileOfUnknownSizeIsReadOnlyUpToTheLimit) {
    std::string text;
    ASSERT_EQ(ReadWholeFile("/proc/self/status", text), FileReadResult::Read);
    ASSERT_GT(text.size(), 20u);
    EXPECT_EQ(ReadWholeFile("/proc/self/status", text, 20), FileReadResult::TooLarge);
    EXPECT_EQ(text, "");
    std::string bounded;
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ReadAtMost(fd, 20, bounded), FileReadResult::TooLarge);
    ::close(fd);
    EXPECT_EQ(bounded.size(), 21u);
}

} // namespace
