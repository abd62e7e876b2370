// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace ChannelCsvFile {

// Reads a channel CSV file whole for an import. Empty when it was read; otherwise why it was
// not, one sentence. A file larger than any channel list is refused without being read.
std::string Read(const std::string& path, std::string& text);

} // namespace ChannelCsvFile
