// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// How a save ended. CannotCreate: the output was refused or its file could not be made;
// WriteFailed: writing, flushing or putting the new file in place failed. The reason is one
// sentence for the user ("The path is a folder, not a regular file."), empty on success.
enum class FileWriteStatus { Written, CannotCreate, WriteFailed };

struct FileWriteResult {
    FileWriteStatus status = FileWriteStatus::Written;
    std::string reason;

    bool ok() const { return status == FileWriteStatus::Written; }
};
