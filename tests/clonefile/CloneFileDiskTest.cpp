// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileResult.h"
#include "clonefile/CloneFileWriter.h"

#include "CloneFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace CloneFileFixture;

// A fresh folder per test, removed afterwards.
class CloneFileDiskTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so it gets a mutable buffer.
        std::string pattern = (fs::temp_directory_path() / "tessarn-kln-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing in TearDown.
        fs::remove_all(folder, ec);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Names of every entry in the folder, to see that no temporary file was left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    clsZazRadio radio = MakeRadio();
};

TEST_F(CloneFileDiskTest, SavedImageLoadsBackIdentical) {
    const std::string path = PathOf("radio.kln");
    ASSERT_EQ(SaveCloneFile(path, radio), 0);
    const std::string text = ReadFile(path);
    EXPECT_EQ(text, FormatCloneFile(radio));
    EXPECT_EQ(text.substr(0, 10), "25070001\r\n");
    EXPECT_EQ(SplitLines(text, "\r\n").size(), 364u);

    clsZazRadio loaded = MakeRadio();
    // The target image is zeroed first, so matching afterwards proves the load wrote it.
    ASSERT_EQ(loaded.eepImage.FillBlock(0, 0, loaded.eepImage.eeSize()), 0);
    loaded.setEditOn(false);
    EXPECT_EQ(LoadCloneFile(path, loaded.eepImage, loaded, loaded.eepInitial), 0);
    EXPECT_TRUE(loaded.eepImage.IsSameAs(radio.eepImage));
    // Only the saved file remains: no temporary file beside it.
    EXPECT_EQ(Entries(), std::vector<std::string>{"radio.kln"});
}

TEST_F(CloneFileDiskTest, SaveReplacesAnOldFileAndKeepsItsPermissions) {
    const std::string path = PathOf("radio.kln");
    WriteFile(path, std::string(50000, 'z'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(SaveCloneFile(path, radio), 0);
    EXPECT_EQ(ReadFile(path), FormatCloneFile(radio));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Masks the permission bits, so only the mode set by chmod is compared.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(CloneFileDiskTest, SaveThroughASymlinkWritesItsTarget) {
    const std::string target = PathOf("real.kln");
    const std::string link = PathOf("link.kln");
    WriteFile(target, "old");
    fs::create_symlink(target, link);
    ASSERT_EQ(SaveCloneFile(link, radio), 0);
    // The link must still be a link, not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), FormatCloneFile(radio));
}

TEST_F(CloneFileDiskTest, SaveCopesWithShortWrites) {
    const std::string path = PathOf("radio.kln");
    int calls = 0;
    // Takes at most 1000 bytes per call, so the saver has to keep writing the rest after each
    // short write.
    const auto trickle = [&calls](int fd, const void* data, std::size_t size) {
        ++calls;
        return ::write(fd, data, std::min<std::size_t>(size, 1000));
    };
    ASSERT_EQ(SaveCloneFile(path, radio, SafeFileWriter(trickle)), 0);
    EXPECT_GT(calls, 20);
    EXPECT_EQ(ReadFile(path), FormatCloneFile(radio));
}

TEST_F(CloneFileDiskTest, FailedSaveLeavesTheOldFileUntouched) {
    const std::string old = "an older clone file\r\n";
    struct Failure {
        const char* name;
        std::size_t failAfter; // bytes accepted before the writer fails
        int error;
    };
    const Failure failures[] = {
        {"disk full at once", 0, ENOSPC},
        {"disk full midway", 12000, ENOSPC},
        {"I/O error near the end", 25000, EIO},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        const std::string path = PathOf("radio.kln");
        WriteFile(path, old);
        std::size_t accepted = 0;
        // Passes bytes on until failAfter are accepted and fails every later call with errno set;
        // a call crossing the limit is cut to it, so the saver first sees a short write.
        const auto failing = [&](int fd, const void* data, std::size_t size) -> ssize_t {
            if (accepted >= f.failAfter) {
                errno = f.error;
                return -1;
            }
            const std::size_t part = std::min(size, f.failAfter - accepted);
            const ssize_t written = ::write(fd, data, part);
            accepted += static_cast<std::size_t>(written);
            return written;
        };
        // 2 is the write failure; the old file must remain and the temporary file be gone.
        EXPECT_EQ(SaveCloneFile(path, radio, SafeFileWriter(failing)), 2);
        EXPECT_EQ(ReadFile(path), old);
        EXPECT_EQ(Entries(), std::vector<std::string>{"radio.kln"}) << "temporary file left";
    }
}

TEST_F(CloneFileDiskTest, WriterThatStallsIsAWriteError) {
    const std::string path = PathOf("radio.kln");
    // A writer that accepts nothing forever must end as a write error, not loop, and leave no
    // file.
    const auto stalled = [](int, const void*, std::size_t) -> ssize_t { return 0; };
    EXPECT_EQ(SaveCloneFile(path, radio, SafeFileWriter(stalled)), 2);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(CloneFileDiskTest, SaveThatCannotCreateTheFile) {
    const std::string inMissingFolder = PathOf("no-such-folder/radio.kln");
    // 1 when the file cannot be created; the missing folder must not be created either.
    EXPECT_EQ(SaveCloneFile(inMissingFolder, radio), 1);
    EXPECT_FALSE(fs::exists(PathOf("no-such-folder")));

    const std::string aFolder = PathOf("taken");
    fs::create_directory(aFolder);
    fs::create_directory(aFolder + "/inside");
    std::string reason;
    // The overload with a reason string explains why the save was refused.
    EXPECT_EQ(SaveCloneFile(aFolder, radio, &reason), 1);
    EXPECT_EQ(reason, "The path is a folder, not a regular file.");
    EXPECT_TRUE(fs::is_directory(aFolder + "/inside"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"}) << "temporary file left";

    const fs::path startFolder = fs::current_path();
    // Run from the test folder so a file wrongly created for the empty path shows up in Entries.
    fs::current_path(folder);
    EXPECT_EQ(SaveCloneFile("", radio), 1);
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"}) << "file left in the working folder";
    fs::current_path(startFolder);
}

TEST_F(CloneFileDiskTest, LoadFailuresGiveTheirCodes) {
    WriteFile(PathOf("empty.kln"), "");
    fs::create_directory(PathOf("folder.kln"));
    {
        std::ofstream huge(PathOf("huge.kln"), std::ios::binary);
        huge << "25070001\r\n";
    }
    // Pads the file past the 4 MiB limit after a valid first line.
    fs::resize_file(PathOf("huge.kln"), 5u * 1024u * 1024u);
    // A FIFO with no writer; the load must return 4 rather than wait for data.
    ASSERT_EQ(::mkfifo(PathOf("pipe.kln").c_str(), 0600), 0);

    struct LoadCase {
        const char* name;
        std::string path;
        std::int16_t code;
    };
    // 3 when the path cannot be opened as a file, 4 for no data, 5 for too much, including the
    // endless /dev/zero.
    const LoadCase cases[] = {
        {"missing file", PathOf("missing.kln"), 3},
        {"folder", PathOf("folder.kln"), 3},
        {"empty file", PathOf("empty.kln"), 4},
        {"larger than 4 MiB", PathOf("huge.kln"), 5},
        {"pipe without a writer", PathOf("pipe.kln"), 4},
        {"endless device", "/dev/zero", 5},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        clsZazEeprom image;
        EXPECT_EQ(LoadCloneFile(c.path, image, radio, radio.eepInitial), c.code);
        // A failed load must leave the image equal to a default one.
        EXPECT_TRUE(image.IsSameAs(clsZazEeprom())) << "the image was written";
    }
}

TEST(FileErrorText, MessageBlankLineAndPath) {
    struct Case {
        std::int16_t code;
        const char* text;
    };
    // Codes 1 and 2 share one text; 0, 7 and -1 give an empty text.
    const Case cases[] = {
        {0, ""},
        {1, "Cannot save file.\r\n\r\n/home/u/a.kln"},
        {2, "Cannot save file.\r\n\r\n/home/u/a.kln"},
        {3, "Cannot open file.\r\n\r\n/home/u/a.kln"},
        {4, "Cannot open file.\r\n\r\n/home/u/a.kln"},
        {5, "Illegal data.\r\n\r\n/home/u/a.kln"},
        {6, "There is not enough data.\r\n\r\n/home/u/a.kln"},
        {7, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileErrorText(c.code, "/home/u/a.kln"), c.text) << "code " << c.code;
    }
}

TEST(FileErrorText, ReasonFollowsAfterABlankLine) {
    EXPECT_EQ(FileErrorText(1, "/dev/x", "The path is a device, not a regular file."),
              "Cannot save file.\r\n\r\n/dev/x\r\n\r\nThe path is a device, not a regular file.");
    // An empty reason adds no blank line, and code 0 gives no text even with a reason.
    EXPECT_EQ(FileErrorText(2, "/a.kln", ""), "Cannot save file.\r\n\r\n/a.kln");
    EXPECT_EQ(FileErrorText(0, "/a.kln", "ignored"), "");
}

} // namespace
