// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileio/OutputPathCheck.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns an errno value into the platform's message ended by a full stop, matching the other
// one-sentence reasons.
std::string ErrnoSentence(int error) {
    std::string text = std::generic_category().message(error);
    return text + ".";
}

// Why a file of this type cannot be saved over; empty for a regular file.
std::string KindRefusal(mode_t mode) {
    // Types are tested in this order; a type that none of the tests match still gets the general
    // refusal at the end.
    if (S_ISREG(mode)) {
        return "";
    }
    if (S_ISDIR(mode)) {
        return "The path is a folder, not a regular file.";
    }
    if (S_ISFIFO(mode)) {
        return "The path is a named pipe (FIFO), not a regular file.";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "The path is a device, not a regular file.";
    }
    if (S_ISSOCK(mode)) {
        return "The path is a socket, not a regular file.";
    }
    return "The path is not a regular file.";
}

// True when group is the effective group or one of the supplementary groups. The first getgroups
// call only asks for the count; if the second call fails, got is negative, nothing is searched and
// the answer is false.
bool InGroup(gid_t group) {
    if (group == ::getegid()) {
        return true;
    }
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) {
        return false;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[static_cast<std::size_t>(i)] == group) {
            return true;
        }
    }
    return false;
}

} // namespace

OutputPathCheck::OutputPathCheck(const std::string& path) : target_(path) {
    Inspect(path);
}

bool OutputPathCheck::ModeAllowsWrite(mode_t mode, uid_t owner, uid_t user, bool memberOfGroup) {
    // Only the class that applies counts. For example, mode 0077 refuses the owner even though
    // group and others may write. Root is allowed by any of the three write bits, so 0444 is
    // refused even for root.
    if (user == 0) {
        return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    }
    if (user == owner) {
        return (mode & S_IWUSR) != 0;
    }
    if (memberOfGroup) {
        return (mode & S_IWGRP) != 0;
    }
    return (mode & S_IWOTH) != 0;
}

void OutputPathCheck::Inspect(const std::string& path) {
    if (path.empty()) {
        reason_ = "No file name was given.";
        return;
    }
    struct stat link {};
    // lstat looks at the path itself, so a symbolic link is seen as a link rather than as its
    // target.
    if (::lstat(path.c_str(), &link) != 0) {
        // A path that does not exist yet is created; any other failure (a folder on the way
        // that is a file, no search permission) is the reason.
        if (errno != ENOENT) {
            reason_ = ErrnoSentence(errno);
        }
        return;
    }
    // info holds the link's own data and is replaced by the target's data only when the path is a
    // symbolic link.
    struct stat info = link;
    if (S_ISLNK(link.st_mode)) {
        if (::stat(path.c_str(), &info) != 0) {
            const int error = errno;
            if (error == ENOENT) {
                reason_ = "The path is a link to nothing.";
            } else if (error == ELOOP) {
                reason_ = "The path is a link that loops back on itself.";
            } else {
                reason_ = ErrnoSentence(error);
            }
            return;
        }
        char resolved[PATH_MAX];
        // realpath resolves every link on the way, so the save replaces the final target file and
        // the link itself stays.
        if (::realpath(path.c_str(), resolved) == nullptr) {
            reason_ = ErrnoSentence(errno);
            return;
        }
        target_ = resolved;
    }
    exists_ = true;
    // The permission bits, together with the set-id and sticky bits (07777), are kept for the
    // replacement; the file-type bits are dropped.
    mode_ = info.st_mode & 07777;
    owner_ = info.st_uid;
    group_ = info.st_gid;
    // Write permission is judged only for a regular file; any other type is refused by its kind.
    reason_ = KindRefusal(info.st_mode);
    if (reason_.empty() &&
        !ModeAllowsWrite(info.st_mode, info.st_uid, ::geteuid(), InGroup(info.st_gid))) {
        reason_ = "The file is read-only.";
    }
}
