// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneFileReader.h"

#include "base/Common.h"
#include "clonefile/CloneFileFormat.h"
#include "clonefile/CloneFileResult.h"
#include "fileio/WholeFileRead.h"

#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace CloneFileFormat;
using namespace CloneFileResult;

constexpr std::size_t kMaxDecimalDigits = 9; // fits std::int32_t

// Splits text into lines at LF, dropping one CR right before each LF. A last line without
// LF counts as a line; nothing follows the final LF.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) {
            return false;
        }
        const std::size_t lf = text_.find('\n', pos_);
        if (lf == std::string_view::npos) {
            line = text_.substr(pos_);
            pos_ = text_.size();
            return true;
        }
        line = text_.substr(pos_, lf - pos_);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        pos_ = lf + 1;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsAllHex(std::string_view text) {
    for (const char c : text) {
        if (Common::HexDigitValue(c) < 0) {
            return false;
        }
    }
    return true;
}

// Value of hex digits already known to be valid.
std::int32_t HexNumber(std::string_view digits) {
    std::int32_t value = 0;
    for (const char c : digits) {
        value = value * 16 + Common::HexDigitValue(c);
    }
    return value;
}

bool DecimalValue(std::string_view text, std::int32_t& value) {
    if (text.empty() || text.size() > kMaxDecimalDigits) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

// Exactly 8 decimal digits: a 4-digit model code equal in value to modelCode, then "0001".
bool IsValidHeader(std::string_view line, const std::string& modelCode) {
    std::int32_t fileModel = 0;
    std::int32_t ownModel = 0;
    return line.size() == kHeaderLength &&
           DecimalValue(line.substr(0, kModelCodeLength), fileModel) &&
           DecimalValue(modelCode, ownModel) && fileModel == ownModel &&
           line.substr(kModelCodeLength) == kAcceptedSubCode;
}

// Loads data lines into an image and records which bytes they gave.
class DataLineLoader {
public:
    explicit DataLineLoader(clsZazEeprom& image)
        : image_(image), covered_(static_cast<std::size_t>(image.eeSize()), false) {}

    // Tests the whole line before storing any of its bytes.
    bool Load(std::string_view line) {
        if (line.size() < kDataLineHeadLength || !IsAllHex(line)) {
            return false;
        }
        const std::int32_t count = HexNumber(line.substr(kAddressDigits, kCountDigits));
        if (line.size() < kDataLineHeadLength + 2 * static_cast<std::size_t>(count)) {
            return false;
        }
        const std::int32_t address = HexNumber(line.substr(0, kAddressDigits));
        if (address >= image_.eeSize() || address + count > image_.eeSize()) {
            return false;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const std::size_t column = kDataLineHeadLength + 2 * static_cast<std::size_t>(i);
            const auto value = static_cast<std::uint8_t>(HexNumber(line.substr(column, 2)));
            static_cast<void>(image_.WriteByte(address + i, value));
            covered_[static_cast<std::size_t>(address + i)] = true;
        }
        return true;
    }

    bool AllCovered() const {
        for (const bool bit : covered_) {
            if (!bit) {
                return false;
            }
        }
        return true;
    }

private:
    clsZazEeprom& image_;
    std::vector<bool> covered_;
};

bool HasFormatMarker(const clsZazEeprom& image, const clsZazEeprom& initial) {
    const ByteString marker = initial.ReadBlock(kMarkerAddress, kMarkerLength);
    return marker.size() == static_cast<std::size_t>(kMarkerLength) &&
           image.ReadBlock(kMarkerAddress, kMarkerLength) == marker;
}

// What the bounded read says, as a load result: 0, 4 (read error) or 5 (more than the reader
// accepts).
std::int16_t LoadResultOf(FileReadResult read) {
    switch (read) {
    case FileReadResult::Read:
        return kOk;
    case FileReadResult::TooLarge:
        return kIllegalData;
    default:
        return kReadError;
    }
}

// Reads the whole file into text. Returns 0, 3, 4 or 5 (larger than the reader accepts).
std::int16_t ReadCloneText(const std::string& path, std::string& text) {
    // Non-blocking, so that opening a pipe without a writer cannot hang the load.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return kCannotOpen;
    }
    struct stat info {};
    std::int16_t result = kOk;
    if (::fstat(fd, &info) != 0) {
        result = kReadError;
    } else if (S_ISDIR(info.st_mode)) {
        result = kCannotOpen;
    } else if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
        result = kIllegalData;
    } else {
        result = LoadResultOf(ReadAtMost(fd, kMaxFileSize, text));
    }
    ::close(fd);
    return result;
}

} // namespace

std::int16_t ParseCloneFile(std::string_view text, clsZazEeprom& image,
                            const std::string& modelCode, const clsZazEeprom& initial) {
    if (text.size() > kMaxFileSize) {
        return kIllegalData;
    }
    LineSplitter lines(text);
    std::string_view line;
    if (!lines.Next(line)) {
        return kReadError;
    }
    if (!IsValidHeader(line, modelCode)) {
        return kIllegalData;
    }
    DataLineLoader loader(image);
    while (lines.Next(line)) {
        if (line.size() > kMaxLineLength) {
            return kIllegalData;
        }
        const bool isComment = !line.empty() && line.front() == kCommentMark;
        if (!isComment && !loader.Load(line)) {
            return kIllegalData;
        }
    }
    if (!loader.AllCovered()) {
        return kNotEnoughData;
    }
    return HasFormatMarker(image, initial) ? kOk : kIllegalData;
}

std::int16_t LoadCloneFile(const std::string& path, clsZazEeprom& image, const clsZazRadio& radio,
                           const clsZazEeprom& initial) {
    std::string text;
    const std::int16_t readResult = ReadCloneText(path, text);
    if (readResult != kOk) {
        return readResult;
    }
    return ParseCloneFile(text, image, radio.RadioNameM(), initial);
}
