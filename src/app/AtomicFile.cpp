#include "app/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {
namespace {

constexpr int kTemporaryNameAttempts = 100;

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Opens a new file next to the target; its name starts with a dot so it stays out of sight.
int createTemporary(const std::filesystem::path& target, std::string& temporaryPath) {
    const std::string stem = (target.parent_path() / ("." + target.filename().string())).string();
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporaryPath = stem + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void keepPermissionsOf(const std::filesystem::path& target, int fd) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
}

bool ensureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return true;
    }
    return std::filesystem::create_directories(folder, error) && !error;
}

void syncFolder(const std::filesystem::path& folder) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ReadResult ReadWhole(const std::string& path, std::string& text) {
    text.clear();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return ReadResult::Missing;
    }
    if (error || !std::filesystem::is_regular_file(status)) {
        return ReadResult::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return ReadResult::Failed;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (!in.good() && !in.eof()) {
        return ReadResult::Failed;
    }
    text = content.str();
    return ReadResult::Read;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    const std::filesystem::path target(path);
    if (!ensureFolder(target.parent_path())) {
        return false;
    }
    std::string temporaryPath;
    const int fd = createTemporary(target, temporaryPath);
    if (fd < 0) {
        return false;
    }
    keepPermissionsOf(target, fd);
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

} // namespace AtomicFile
