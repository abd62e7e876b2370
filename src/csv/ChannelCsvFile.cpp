// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv/ChannelCsvFile.h"

#include "fileio/WholeFileRead.h"

// Maps the whole-file read result to one sentence; only a successful read returns an empty string.
// Any result not named here, including ones added later to the enum, falls to the generic message.
std::string ChannelCsvFile::Read(const std::string& path, std::string& text) {
    switch (ReadWholeFile(path, text)) {
    case FileReadResult::Read:
        return {};
    case FileReadResult::Missing:
        return "The file does not exist.";
    case FileReadResult::TooLarge:
        // The limit is put into the message as the text of kMaxWholeFileText.
        return std::string("The file is larger than ") + kMaxWholeFileText +
               "; this is not a channel list.";
    default:
        return "The file cannot be read.";
    }
}
