#include "fileio/WholeFileRead.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

FileReadResult ReadWholeFile(const std::string& path, std::string& text) {
    text.clear();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return FileReadResult::Missing;
    }
    if (error || !std::filesystem::is_regular_file(status)) {
        return FileReadResult::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return FileReadResult::Failed;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (!in.good() && !in.eof()) {
        return FileReadResult::Failed;
    }
    text = content.str();
    return FileReadResult::Read;
}
