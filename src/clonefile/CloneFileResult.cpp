// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneFileResult.h"

// Codes 1 and 2 share the save message and 3 and 4 the open message; 0 and unknown codes fall to
// the empty default.
std::string FileErrorMessage(std::int16_t code) {
    using namespace CloneFileResult;
    switch (code) {
    case kCannotCreate:
    case kWriteError:
        return "Cannot save file.";
    case kCannotOpen:
    case kReadError:
        return "Cannot open file.";
    case kIllegalData:
        return "Illegal data.";
    case kNotEnoughData:
        return "There is not enough data.";
    default:
        return "";
    }
}

std::string FileErrorText(std::int16_t code, const std::string& path, const std::string& reason) {
    const std::string message = FileErrorMessage(code);
    // No message means no error, so path and reason are dropped too.
    if (message.empty()) {
        return "";
    }
    std::string text = message + "\r\n\r\n" + path;
    if (!reason.empty()) {
        text += "\r\n\r\n" + reason;
    }
    return text;
}
