/*
 * Replaces a file so that a reader finds either the old content or all of the new. The content
 * goes to an exclusively created temporary file beside the target and is written through a
 * swappable chunk function. It is then flushed and closed, and only then renamed over the target.
 * Each failure before the rename unlinks the temporary file.
 */
#include "clonefile/AtomicFileWrite.h"

#include "clonefile/CloneFileResult.h"

#include <cerrno>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only EEXIST collisions use up these tries.
constexpr int kTempNameAttempts = 16;

// A symbolic link is replaced by following it, so the link stays and its target gets the data.
std::string ResolveTarget(const std::string& path) {
    std::error_code ec;
    // canonical fails on a dangling link, so then the link path itself is returned, and the rename
    // replaces the link.
    if (std::filesystem::is_symlink(path, ec)) {
        const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
        if (!ec) {
            return resolved.string();
        }
    }
    return path;
}

// Creates a new, empty file next to target; returns its descriptor (−1 on failure).
int CreateTempFile(const std::string& target, std::string& tempPath) {
    std::random_device random;
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        // The suffix runs from 0 to 999999, e.g. "list.kln.tmp48213"; staying in the same folder
        // keeps the rename on one file system.
        tempPath = target + ".tmp" + std::to_string(random() % 1000000u);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Other errors, such as no write permission on the folder, end the tries at once.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content, const WriteChunkFunction& writeChunk) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t written = writeChunk(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written counts as failure, so a stalled writer cannot loop forever.
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void KeepPermissions(int fd, const std::string& target) {
    struct stat old {};
    // Without a regular target the file keeps 0666 less the umask; a failing fchmod is ignored.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        static_cast<void>(::fchmod(fd, old.st_mode & 07777));
    }
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolderOf(const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        static_cast<void>(::fsync(fd));
        ::close(fd);
    }
}

} // namespace

std::int16_t WriteFileAtomically(const std::string& path, std::string_view content) {
    return WriteFileAtomically(path, content, [](int fd, const void* data, std::size_t size) {
        return ::write(fd, data, size);
    });
}

std::int16_t WriteFileAtomically(const std::string& path, std::string_view content,
                                 const WriteChunkFunction& writeChunk) {
    if (path.empty()) {
        return CloneFileResult::kCannotCreate;
    }
    const std::string target = ResolveTarget(path);
    std::string tempPath;
    const int fd = CreateTempFile(target, tempPath);
    if (fd < 0) {
        return CloneFileResult::kCannotCreate;
    }
    KeepPermissions(fd, target);
    // fsync runs only after every byte was written, and before close, so the data is on disk
    // before the rename publishes it.
    const bool written = WriteAll(fd, content, writeChunk) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tempPath.c_str());
        return CloneFileResult::kWriteError;
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return CloneFileResult::kCannotCreate;
    }
    SyncFolderOf(target);
    return CloneFileResult::kOk;
}
