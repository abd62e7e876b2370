// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <sys/types.h>

// What lies at a path a file is about to be saved to, judged before anything is written.
// A missing path may be created; an existing one must be, or link to, a regular file that the
// mode bits let this process write. Symbolic links are followed, so a link to a regular file
// makes its target the file that is replaced. Root is judged by the bits too: a file with no
// write bit at all is refused even though the kernel would let root write it.
class OutputPathCheck {
public:
    explicit OutputPathCheck(const std::string& path);

    bool Allowed() const { return reason_.empty(); }
    // Why the path is refused, one sentence; empty when allowed.
    const std::string& Reason() const { return reason_; }
    // The file that is created or replaced: the path itself or the final target of its links.
    const std::string& Target() const { return target_; }
    bool Exists() const { return exists_; }
    // Permission bits and owner of the existing file, to give to its replacement.
    mode_t Mode() const { return mode_; }
    uid_t Owner() const { return owner_; }
    gid_t Group() const { return group_; }

    // The mode-bit rule alone: may a process with this user and these groups write the file?
    // Root is allowed by any write bit; others by the bit of their class (owner, group, other).
    static bool ModeAllowsWrite(mode_t mode, uid_t owner, uid_t user, bool memberOfGroup);

private:
    void Inspect(const std::string& path);

    std::string target_;
    std::string reason_;
    bool exists_ = false;
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
};
