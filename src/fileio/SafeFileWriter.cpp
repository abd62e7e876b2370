// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/SafeFileWriter.h"

#include "fileio/OutputPathCheck.h"
#include "fileio/ReplacementFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Pairs the status with the platform's message for the errno, ended by a full stop.
FileWriteResult Failure(FileWriteStatus status, int error) {
    return {status, std::generic_category().message(error) + "."};
}

// Makes the new directory entry durable. A file system that cannot flush folders is no
// reason to fail.
int SyncFolderOf(const std::string& target) {
    // A bare file name has no parent folder, so the current folder is flushed.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // These two errors are taken to mean the folder cannot be flushed, and they count as success.
    if (error == EINVAL || error == ENOTSUP) {
        error = 0;
    }
    return error;
}

// Gives the replacement the old file's owner and permission bits. The owner only where the
// process may set it; the permission bits always, after the owner (a change of owner clears
// the set-id bits).
void KeepOwnerAndMode(int fd, const OutputPathCheck& check) {
    // A file that did not exist before keeps the permissions it was created with.
    if (!check.Exists()) {
        return;
    }
    struct stat now {};
    // fchown is tried only when the owner or group differs, so a process that already owns the
    // file needs no right to change the owner; a failure is ignored.
    if (::fstat(fd, &now) == 0 && (now.st_uid != check.Owner() || now.st_gid != check.Group()) &&
        ::fchown(fd, check.Owner(), check.Group()) != 0) {
        // Without the right to give the file away it keeps the process's owner; the permission
        // bits are set either way.
    }
    // This comes after fchown because a change of owner can clear the set-id bits, which fchmod
    // then sets again; its error is ignored.
    static_cast<void>(::fchmod(fd, check.Mode()));
}

} // namespace

SafeFileWriter::SafeFileWriter()
    : writeChunk_(
          [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }) {}

SafeFileWriter::SafeFileWriter(WriteChunkFunction writeChunk)
    : writeChunk_(std::move(writeChunk)) {}

bool SafeFileWriter::WriteAll(int fd, std::string_view content, int& error) const {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = writeChunk_(fd, content.data() + done, content.size() - done);
        // An interrupted write is retried with the same range.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would repeat forever, so it fails as EIO. For example, 10 bytes
        // taken as 4, 4, then 0 stop at done = 8 with EIO.
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

FileWriteResult SafeFileWriter::Write(const std::string& path, std::string_view content) const {
    const OutputPathCheck check(path);
    if (!check.Allowed()) {
        return {FileWriteStatus::CannotCreate, check.Reason()};
    }
    // From here on the resolved target is used, so for a link the target file is replaced and the
    // link is kept.
    const std::string& target = check.Target();
    if (createFolders_) {
        const std::filesystem::path folder = std::filesystem::path(target).parent_path();
        std::error_code error;
        // is_directory's error is overwritten by create_directories, so only a failure to create
        // the folders stops the save.
        if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
            std::filesystem::create_directories(folder, error);
            if (error) {
                return {FileWriteStatus::CannotCreate, error.message() + "."};
            }
        }
    }
    // Left-over files from earlier crashed saves of this target are removed on every save.
    ReplacementFile::RemoveStale(target);
    ReplacementFile file(target, useUnnamedFile_);
    // On every early return below, file's destructor closes and removes the replacement, so the
    // old file stays as it was.
    if (!file.Opened()) {
        return Failure(FileWriteStatus::CannotCreate, file.OpenError());
    }
    // Done before any content is written, so the replacement carries the old file's bits before it
    // holds the data.
    KeepOwnerAndMode(file.Descriptor(), check);
    int error = 0;
    if (!WriteAll(file.Descriptor(), content, error)) {
        return Failure(FileWriteStatus::WriteFailed, error);
    }
    // The content reaches the disk before the rename, so the path never names a file whose data is
    // not yet written out.
    if (::fsync(file.Descriptor()) != 0) {
        return Failure(FileWriteStatus::WriteFailed, errno);
    }
    if (const int placed = file.PutInPlace(); placed != 0) {
        // A failed placement is reported as CannotCreate even though the content was written.
        return Failure(FileWriteStatus::CannotCreate, placed);
    }
    // The folder is flushed after the rename so the new entry survives a crash; a failure here is
    // reported even though the new content is already in place.
    if (const int synced = SyncFolderOf(target); synced != 0) {
        return Failure(FileWriteStatus::WriteFailed, synced);
    }
    return {};
}

FileWriteResult SafeFileWriter::CheckCanSave(const std::string& path) const {
    const OutputPathCheck check(path);
    if (!check.Allowed()) {
        return {FileWriteStatus::CannotCreate, check.Reason()};
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(check.Target()).parent_path();
    // A folder that Write would create cannot hold a trial file yet, so the check passes without
    // making one.
    if (createFolders_ && !folder.empty() && !std::filesystem::is_directory(folder, error)) {
        return {}; // the folders are made by the save itself
    }
    // The trial file is thrown away by its destructor: closed and, if it was named, unlinked. No
    // stale files are removed here.
    const ReplacementFile trial(check.Target(), useUnnamedFile_);
    if (!trial.Opened()) {
        return Failure(FileWriteStatus::CannotCreate, trial.OpenError());
    }
    return {};
}

bool SafeFileWriter::MaySaveInPlace(const std::string& path) {
    const OutputPathCheck check(path);
    // A missing path is allowed but has nothing to replace, so the answer is false.
    return check.Allowed() && check.Exists();
}
