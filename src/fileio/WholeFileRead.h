#pragma once
#include <string>

enum class FileReadResult { Read, Missing, Failed };

// Reads a whole small file (a settings file). Missing when nothing exists at the path (text is
// then empty); Failed when something exists but cannot be read, for instance a folder.
FileReadResult ReadWholeFile(const std::string& path, std::string& text);
