#pragma once
#include <string>

// Whole-file reads and writes for small settings files. A write creates the folder when it is
// missing and then replaces the file atomically (WriteFileAtomically of the clone file code), so
// the target is always either the old or the new text, never a mix or an empty file.
namespace AtomicFile {

enum class ReadResult { Read, Missing, Failed };

// Missing when no file exists at the path (text is then empty); Failed when one exists but
// cannot be read, for instance because it is a folder.
ReadResult ReadWhole(const std::string& path, std::string& text);

// Creates the parent folder when it is missing and keeps the permission bits of a file being
// replaced. False when anything fails; no temporary file is left behind.
[[nodiscard]] bool WriteWhole(const std::string& path, const std::string& text);

} // namespace AtomicFile
