// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The file that takes the new content while it is written, in the folder of the file it
// replaces, so the old file stays whole until the new one is complete.
// Where the file system allows it the file has no name at all (O_TMPFILE) until it is put in
// place, so a crash leaves nothing behind. Otherwise, and for the short moment between naming
// it and renaming it over an existing file, it carries a recognisable name
// ".<file name>.<process id>-<random>.tessarn-save" that RemoveStale deletes once the process
// that made it is gone.
class ReplacementFile {
public:
    ReplacementFile(const std::string& target, bool tryUnnamed);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // errno of the failed creation, 0 when opened.
    int OpenError() const { return openError_; }
    bool Unnamed() const { return unnamed_; }

    // Closes the written file and puts it at the target path, replacing any file there in one
    // step. Returns 0 or the errno of the step that failed; on failure nothing is left behind.
    [[nodiscard]] int PutInPlace();

    // Deletes left-over files of this naming for target whose process no longer runs.
    static void RemoveStale(const std::string& target);

private:
    bool OpenUnnamed();
    bool OpenNamed();
    int LinkUnnamed(const std::string& at) const;
    void Discard();

    std::string target_;
    std::string folder_;
    std::string tempPath_;
    int fd_ = -1;
    int openError_ = 0;
    bool unnamed_ = false;
};
