// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "fileio/FileWriteResult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>

// Writes up to size bytes to an open file descriptor; returns the number written or -1 with
// errno set, like POSIX write(). Tests pass their own to make writing fail.
using WriteChunkFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

// The one way a file is saved: clone files, the profile and everything else.
// - The output path is judged first (OutputPathCheck): anything that exists and is not a
//   regular file, or a link to one, is refused, and so is a file whose mode bits forbid
//   writing. A link to a regular file saves to its target and the link stays.
// - The content goes to a replacement file in the same folder (ReplacementFile), which gets the
//   old file's permission bits and, where the process may, its owner. It is flushed to disk and
//   then put in place in one step, and the folder is flushed too, before success is reported.
// - So the path holds either the old or the new content, whole, whatever happens, and no
//   temporary file outlives the save (a crashed save's file is removed by the next save).
class SafeFileWriter {
public:
    SafeFileWriter();
    explicit SafeFileWriter(WriteChunkFunction writeChunk);

    // Creates the folders on the way to the file when they are missing (off by default).
    void setCreateFolders(bool on) { createFolders_ = on; }
    // Off: always use a named replacement file, as on file systems without unnamed files.
    void setUseUnnamedFile(bool on) { useUnnamedFile_ = on; }

    [[nodiscard]] FileWriteResult Write(const std::string& path, std::string_view content) const;
    // Whether Write could save at path, found the way Write starts (the path judged, the
    // replacement file made in its folder and thrown away), so that a command can refuse a path
    // before its slow part. Nothing at path changes.
    [[nodiscard]] FileWriteResult CheckCanSave(const std::string& path) const;

    // True when path is an existing regular file (or a link to one) that Write would replace,
    // judged by its mode bits so that root too is told no for a read-only file.
    static bool MaySaveInPlace(const std::string& path);

private:
    bool WriteAll(int fd, std::string_view content, int& error) const;

    WriteChunkFunction writeChunk_;
    bool createFolders_ = false;
    bool useUnnamedFile_ = true;
};
