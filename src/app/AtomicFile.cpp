/*
 * Reads a whole file into a string, telling a missing file apart from one that exists but cannot
 * be read. Writes a whole file by first making sure its folder exists and then passing the text to
 * WriteFileAtomically, whose zero result counts as success. The folder helper serves only the
 * write path.
 */
#include "app/AtomicFile.h"

#include "clonefile/AtomicFileWrite.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace AtomicFile {
namespace {

// An empty parent means a bare file name in the current folder, which needs nothing created.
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

} // namespace

ReadResult ReadWhole(const std::string& path, std::string& text) {
    text.clear();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before the error code, because status() also sets an error for a path that does not
    // exist; in the other order a missing file would be reported as Failed.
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
    // Reaching end of file ends the copy normally; any other bad input state means the text may be
    // partial, so nothing is returned.
    if (!in.good() && !in.eof()) {
        return ReadResult::Failed;
    }
    text = content.str();
    return ReadResult::Read;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    const std::filesystem::path target(path);
    return ensureFolder(target.parent_path()) && WriteFileAtomically(path, text) == 0;
}

} // namespace AtomicFile
