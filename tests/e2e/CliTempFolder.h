/*
 * Makes a uniquely named folder under the system temporary folder when constructed and deletes it
 * with everything inside when destroyed. ok() says whether it was made, and file() builds paths
 * inside it.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class CliTempFolder {
public:
    CliTempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessarn-cli-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so the pattern must be a writable string. On
        // failure path_ stays empty and ok() is false.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~CliTempFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing, and any failure to remove is
        // ignored.
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted because two copies would each remove the same folder.
    CliTempFolder(const CliTempFolder&) = delete;
    CliTempFolder& operator=(const CliTempFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    static void write(const std::string& path, const std::string& text) {
        // Binary mode writes the text's bytes, "\r\n" included, unchanged. The stream is a
        // temporary, so the file is closed by the time write returns.
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};
