// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/SafeFileWriter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One line per entry of a folder: type, permission bits and contents (regular file) or the
// link's text, so that any change a save makes besides its own file shows up.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    // Keys are file names in a std::map, so two snapshots compare equal regardless of the order
    // the folder is listed in. The value carries the full st_mode, type and permission bits alike,
    // so a chmod, a type change or new contents all make the line differ.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string path = entry.path().string();
        struct stat info {};
        // lstat rather than stat records a link as a link instead of following it, so a save that
        // replaced the link itself shows up. An entry that vanishes between listing and lstat is
        // recorded as "gone" instead of failing.
        if (::lstat(path.c_str(), &info) != 0) {
            entries[entry.path().filename().string()] = "gone";
            continue;
        }
        std::string line = std::to_string(info.st_mode) + " ";
        if (S_ISREG(info.st_mode)) {
            line += TempFolder::read(path);
        } else if (S_ISLNK(info.st_mode)) {
            line += fs::read_symlink(path).string();
        } else if (S_ISDIR(info.st_mode)) {
            // A folder is recorded by its entry count only, so a file created or removed inside
            // the "folder" kind changes its line.
            line += std::to_string(
                std::distance(fs::directory_iterator(path), fs::directory_iterator()));
        }
        entries[entry.path().filename().string()] = line;
    }
    return entries;
}

// umask can only be read by setting it, so it is set to 0 and at once put back; the returned old
// mask is the current one.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The socket path must fit in sun_path with room for a terminating zero, which the
    // zero-initialised address supplies; a path of exactly sizeof(sun_path) characters is refused
    // for that reason.
    if (fd < 0 || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    // bind on a Unix socket creates the socket's file node, which is what the "socket" kind needs;
    // closing the descriptor afterwards leaves that node in the folder.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

struct OutputKind {
    const char* name;
    // Makes the output path "out" (and whatever it points to) in the folder.
    std::function<void(const TempFolder&)> make;
    // The regular file that must receive the content, or empty when the save is refused.
    const char* written;
    // The exact reason text expected from both CheckCanSave and Write; empty when the save
    // succeeds.
    const char* reason;
    // The expected answer of MaySaveInPlace: in the table it is true only for an existing regular
    // file, reached directly or through a link.
    bool mayInPlace;
};

// kOld and kNew differ, so a snapshot shows whether a file was replaced.
const std::string kOld = "old contents\n";
const std::string kNew = "the new contents\n";

// An ASSERT in this void helper only returns from the helper; the calling test carries on and
// fails later on the snapshot.
void MakeFile(const TempFolder& temp, const char* name, mode_t mode) {
    TempFolder::write(temp.file(name), kOld);
    ASSERT_EQ(::chmod(temp.file(name).c_str(), mode), 0);
}

// Only "missing", "regular file" and "link to a regular file" name a written file. For the link
// the written file is "target", so the save must go through the link and leave the link itself
// unchanged.
const OutputKind kOutputKinds[] = {
    {"missing", [](const TempFolder&) {}, "out", "", false},
    {"regular file", [](const TempFolder& t) { MakeFile(t, "out", 0640); }, "out", "", true},
    {"read-only file", [](const TempFolder& t) { MakeFile(t, "out", 0444); }, "",
     "The file is read-only.", false},
    {"link to a regular file",
     [](const TempFolder& t) {
         MakeFile(t, "target", 0604);
         fs::create_symlink("target", t.file("out"));
     },
     "target", "", true},
    {"link to a read-only file",
     [](const TempFolder& t) {
         MakeFile(t, "target", 0400);
         fs::create_symlink("target", t.file("out"));
     },
     "", "The file is read-only.", false},
    {"dangling link", [](const TempFolder& t) { fs::create_symlink("nowhere", t.file("out")); }, "",
     "The path is a link to nothing.", false},
    {"looping link",
     [](const TempFolder& t) {
         // "out" and "other" point at each other, so resolving either never reaches a file.
         fs::create_symlink("other", t.file("out"));
         fs::create_symlink("out", t.file("other"));
     },
     "", "The path is a link that loops back on itself.", false},
    {"named pipe", [](const TempFolder& t) { ASSERT_EQ(::mkfifo(t.file("out").c_str(), 0666), 0); },
     "", "The path is a named pipe (FIFO), not a regular file.", false},
    {"device through a link",
     [](const TempFolder& t) { fs::create_symlink("/dev/null", t.file("out")); }, "",
     "The path is a device, not a regular file.", false},
    {"socket", [](const TempFolder& t) { ASSERT_TRUE(MakeSocket(t.file("out"))); }, "",
     "The path is a socket, not a regular file.", false},
    {"folder",
     [](const TempFolder& t) {
         fs::create_directory(t.file("out"));
         TempFolder::write(t.file("out/inside"), kOld);
     },
     "", "The path is a folder, not a regular file.", false},
};

// Every kind of output, with both kinds of replacement file: the save is done or refused with
// its reason, and nothing but the written file changes (contents, type, permission bits). The
// check before a save gives the same answer and changes nothing.
TEST(SafeFileWriter, OutputKindsAreWrittenOrRefusedAndNothingElseChanges) {
    // Each kind runs twice, once with the unnamed temporary file and once with a named one, and
    // both settings must give the same outcome.
    for (const bool unnamed : {true, false}) {
        for (const OutputKind& kind : kOutputKinds) {
            SCOPED_TRACE(std::string(kind.name) + (unnamed ? ", unnamed file" : ", named file"));
            TempFolder temp;
            kind.make(temp);
            // The expected state is the folder as made, with only the written file's line replaced
            // below; any other difference fails the final comparison.
            std::map<std::string, std::string> expected = Snapshot(temp.path());
            if (*kind.written != '\0') {
                struct stat before {};
                const bool existed = ::stat(temp.file(kind.written).c_str(), &before) == 0;
                // A replaced file keeps its old mode; a new one gets 0666 less the umask. Example:
                // umask 022 gives 0644, recorded as S_IFREG | 0644 in decimal, matching what
                // Snapshot writes.
                const mode_t mode = existed ? before.st_mode : (S_IFREG | (0666 & ~CurrentUmask()));
                expected[kind.written] = std::to_string(mode) + " " + kNew;
            }
            EXPECT_EQ(SafeFileWriter::MaySaveInPlace(temp.file("out")), kind.mayInPlace);

            SafeFileWriter writer;
            writer.setUseUnnamedFile(unnamed);
            // This snapshot is taken just before the check, so the comparison catches changes made
            // by CheckCanSave alone.
            const auto before = Snapshot(temp.path());
            const FileWriteResult checked = writer.CheckCanSave(temp.file("out"));
            EXPECT_EQ(Snapshot(temp.path()), before) << "the check changed something";
            const FileWriteResult result = writer.Write(temp.file("out"), kNew);

            // Every refused kind, whatever its reason, is reported as CannotCreate.
            EXPECT_EQ(result.status, *kind.written != '\0' ? FileWriteStatus::Written
                                                           : FileWriteStatus::CannotCreate);
            EXPECT_EQ(result.reason, kind.reason);
            // The check and the save must agree both on success and on the reason text.
            EXPECT_EQ(checked.ok(), result.ok());
            EXPECT_EQ(checked.reason, result.reason);
            EXPECT_EQ(Snapshot(temp.path()), expected);
        }
    }
    // The "device through a link" row depends on /dev/null being a character device; this states
    // that assumption as an expectation of its own.
    EXPECT_EQ(fs::symlink_status("/dev/null").type(), fs::file_type::character);
}

// The check before a save refuses what the save refuses, with the same reason.
TEST(SafeFileWriter, FolderProblemsAreRefusedWithTheSystemsReason) {
    // "plain" is a regular file, so paths through it have a non-folder on the way.
    TempFolder temp;
    TempFolder::write(temp.file("plain"), kOld);
    const struct {
        const char* name;
        std::string path;
        bool createFolders;
        const char* reason;
    } cases[] = {
        {"no file name", "", false, "No file name was given."},
        {"missing folder", temp.file("missing/out"), false, "No such file or directory."},
        {"a file on the way", temp.file("plain/out"), false, "Not a directory."},
        {"a file on the way, creating folders", temp.file("plain/sub/out"), true,
         "Not a directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Snapshot(temp.path());
        SafeFileWriter writer;
        writer.setCreateFolders(c.createFolders);
        // Both the check and the save are run for each case, and each is compared against the same
        // snapshot, so neither may create a folder, even with createFolders set.
        for (const FileWriteResult& result :
             {writer.CheckCanSave(c.path), writer.Write(c.path, kNew)}) {
            EXPECT_EQ(result.status, FileWriteStatus::CannotCreate);
            EXPECT_EQ(result.reason, c.reason);
            EXPECT_EQ(Snapshot(temp.path()), before);
        }
    }
}

TEST(SafeFileWriter, CreatesMissingFoldersWhenAsked) {
    TempFolder temp;
    // Two missing folder levels must be created before the file can be written.
    const std::string path = temp.file("config/Tessarn/Tesrna.ini");
    SafeFileWriter writer;
    writer.setCreateFolders(true);
    ASSERT_TRUE(writer.Write(path, "[A]\nk=1\n").ok());
    EXPECT_EQ(TempFolder::read(path), "[A]\nk=1\n");
    ASSERT_TRUE(writer.Write(path, "[A]\nk=2\n").ok());
    EXPECT_EQ(TempFolder::read(path), "[A]\nk=2\n");
    // After two saves the innermost folder holds just the ini file, so no temporary file is left
    // behind.
    EXPECT_EQ(Snapshot(temp.path() / "config/Tessarn").size(), 1u);
}

// Writing that fails half way keeps the old file whole and leaves no temporary file: a writer
// that reports an error, one that stops making progress, and the file size limit (which holds
// even for root).
TEST(SafeFileWriter, FailedWriteKeepsTheOldFile) {
    // 64 KiB is more than the 8192 bytes the disk-full writer accepts. Traced: calls of 4096 bytes
    // bring accepted to 4096, then 8192, and the third call fails with ENOSPC.
    const std::string big(64 * 1024, 'x');
    const struct {
        const char* name;
        WriteChunkFunction chunk;
        const char* reason;
    } cases[] = {
        {"disk full midway",
         [accepted = std::size_t{0}](int fd, const void* data,
                                     std::size_t size) mutable -> ssize_t {
             if (accepted >= 8192) {
                 errno = ENOSPC;
                 return -1;
             }
             const ssize_t written = ::write(fd, data, std::min<std::size_t>(size, 4096));
             accepted += static_cast<std::size_t>(written);
             return written;
         },
         "No space left on device."},
        {"no progress", [](int, const void*, std::size_t) -> ssize_t { return 0; },
         "Input/output error."},
    };
    for (const bool unnamed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (unnamed ? ", unnamed file" : ", named file"));
            TempFolder temp;
            MakeFile(temp, "out", 0644);
            const auto before = Snapshot(temp.path());
            SafeFileWriter writer(c.chunk);
            writer.setUseUnnamedFile(unnamed);
            const FileWriteResult result = writer.Write(temp.file("out"), big);
            EXPECT_EQ(result.status, FileWriteStatus::WriteFailed);
            EXPECT_EQ(result.reason, c.reason);
            EXPECT_EQ(Snapshot(temp.path()), before);
        }
    }

    TempFolder temp;
    MakeFile(temp, "out", 0644);
    const auto before = Snapshot(temp.path());
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
    // test process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, to 64 bytes, far below the 64 KiB written; the hard limit in
    // saved is left as it was.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileWriteResult result = SafeFileWriter().Write(temp.file("out"), big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result.status, FileWriteStatus::WriteFailed);
    EXPECT_EQ(Snapshot(temp.path()), before);
}

// The replacement keeps the old file's owner where the process may set it: root gives a file
// of another user back to that user.
TEST(SafeFileWriter, ReplacementKeepsTheOwner) {
    // Giving a file to another user needs root, so the test is skipped for anyone else.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    TempFolder temp;
    MakeFile(temp, "out", 0664);
    ASSERT_EQ(::chown(temp.file("out").c_str(), 65534, 65534), 0);
    ASSERT_TRUE(SafeFileWriter().Write(temp.file("out"), kNew).ok());
    struct stat info {};
    ASSERT_EQ(::stat(temp.file("out").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    // Masking with 07777 keeps the permission and special bits and drops the type bits, so only
    // the mode is compared.
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

} // namespace
