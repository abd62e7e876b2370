// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/ReplacementFile.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <random>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ending by which RemoveStale recognises left-over replacement files.
constexpr std::string_view kTempSuffix = ".tessarn-save";
// How many random names are tried after clashes before giving up with EEXIST.
constexpr int kTempNameAttempts = 16;

std::string FolderOf(const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    // A bare file name has no parent folder, so the current folder is used.
    return folder.empty() ? std::string(".") : folder.string();
}

std::string NameOf(const std::string& target) {
    return std::filesystem::path(target).filename().string();
}

std::string TempName(const std::string& targetName) {
    // There is one generator per thread, seeded once. For example, target "ch.csv" in process 4242
    // gives ".ch.csv.4242-123456789.tessarn-save".
    static thread_local std::mt19937 random{std::random_device{}()};
    return "." + targetName + "." + std::to_string(::getpid()) + "-" +
           std::to_string(random() % 1000000000u) + std::string(kTempSuffix);
}

// The process id in a temporary name of targetName, or 0 when the entry is no such name.
pid_t TempNameProcess(std::string_view entry, const std::string& targetName) {
    // Accepts only the shape TempName makes: the prefix, a decimal pid above 0, a dash, one or
    // more digits, then the suffix. For example, ".ch.csv.4242-77.tessarn-save" gives 4242, while
    // ".ch.csv.4242-.tessarn-save" and ".ch.csv.x-1.tessarn-save" give 0.
    const std::string prefix = "." + targetName + ".";
    if (entry.size() <= prefix.size() + kTempSuffix.size() || !entry.starts_with(prefix) ||
        !entry.ends_with(kTempSuffix)) {
        return 0;
    }
    const std::string_view middle =
        entry.substr(prefix.size(), entry.size() - prefix.size() - kTempSuffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || dash + 1 == middle.size()) {
        return 0;
    }
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(middle.data(), middle.data() + dash, pid);
    if (ec != std::errc() || end != middle.data() + dash || pid <= 0) {
        return 0;
    }
    for (const char c : middle.substr(dash + 1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
    }
    return pid;
}

bool ProcessIsGone(pid_t pid) {
    // Signal 0 only tests whether the process exists. Only ESRCH counts as gone, so a file whose
    // process is alive under another user (EPERM) is kept.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target, bool tryUnnamed)
    : target_(target), folder_(FolderOf(target)) {
    // A named file is used when unnamed files are off or cannot be made. A failed named open is
    // reported through Opened() and OpenError().
    if (!(tryUnnamed && OpenUnnamed())) {
        static_cast<void>(OpenNamed());
    }
}

ReplacementFile::~ReplacementFile() {
    Discard();
}

bool ReplacementFile::OpenUnnamed() {
    // Linking the file in goes through /proc; without it the file could never get its name.
    if (::access("/proc/self/fd", F_OK) != 0) {
        return false;
    }
    // O_TMPFILE makes a file in folder_ with no directory entry, and 0666 is narrowed by the
    // umask. Where the file system lacks this, the open fails and the named route is taken.
    const int fd = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    fd_ = fd;
    unnamed_ = true;
    return true;
}

bool ReplacementFile::OpenNamed() {
    const std::string targetName = NameOf(target_);
    // O_EXCL makes a clash with an existing name fail with EEXIST, which is retried under a new
    // random name. Any other error stops at once and is kept in openError_.
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath_ = (std::filesystem::path(folder_) / TempName(targetName)).string();
        fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            return true;
        }
        openError_ = errno;
        tempPath_.clear();
        if (openError_ != EEXIST) {
            return false;
        }
    }
    return false;
}

// Gives the unnamed file the name at; through /proc so no special capability is needed.
int ReplacementFile::LinkUnnamed(const std::string& at) const {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    // AT_SYMLINK_FOLLOW makes linkat follow the /proc link to the open file instead of linking the
    // link itself.
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, at.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                          : errno;
}

int ReplacementFile::PutInPlace() {
    if (fd_ < 0) {
        // A file that never opened reports its open error, or EBADF when no error was recorded.
        return openError_ != 0 ? openError_ : EBADF;
    }
    if (unnamed_) {
        // A new file is linked straight in; an existing one is replaced by a rename, which
        // needs a name first.
        const int direct = LinkUnnamed(target_);
        // The target did not exist, so the link itself put the file in place and no rename is
        // needed; Discard then only closes the descriptor.
        if (direct == 0) {
            Discard();
            return 0;
        }
        // Only EEXIST, meaning a file is already at the target, leads on to the rename route,
        // because linkat cannot replace a file.
        if (direct != EEXIST) {
            Discard();
            return direct;
        }
        const std::string targetName = NameOf(target_);
        int linked = EEXIST;
        // Names are drawn until one is free; if every attempt clashes, linked stays EEXIST and is
        // returned.
        for (int attempt = 0; attempt < kTempNameAttempts && linked == EEXIST; ++attempt) {
            tempPath_ = (std::filesystem::path(folder_) / TempName(targetName)).string();
            linked = LinkUnnamed(tempPath_);
        }
        if (linked != 0) {
            // Cleared before Discard because no link was made at that name, and unlinking it would
            // delete a file that is not this one.
            tempPath_.clear();
            Discard();
            return linked;
        }
    }
    // The file is closed before the rename so that a close error stops the replacement; Discard
    // then removes the named file.
    const int closed = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    if (closed != 0) {
        Discard();
        return closed;
    }
    // rename replaces an existing target in one step. On failure the old file is untouched, and
    // Discard removes the temporary name.
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        Discard();
        return error;
    }
    // Cleared because the name is now the target itself, so the destructor's Discard must not
    // unlink it.
    tempPath_.clear();
    return 0;
}

void ReplacementFile::Discard() {
    // Each part is reset once released, so a second call, such as the destructor's after
    // PutInPlace, does nothing more.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

void ReplacementFile::RemoveStale(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string targetName = NameOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    // Every entry of the target's folder is tested, but only this target's temporary names whose
    // process no longer exists are removed, so another running save keeps its file. Errors from
    // unlinkat are ignored.
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t pid = TempNameProcess(entry->d_name, targetName);
        if (pid != 0 && ProcessIsGone(pid)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}
