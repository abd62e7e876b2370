// SPDX-License-Identifier: GPL-3.0-or-later
#include "clonefile/CloneFileWriter.h"

#include "base/Common.h"
#include "clonefile/CloneFileFormat.h"
#include "clonefile/CloneFileResult.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

using namespace CloneFileFormat;

// Entries of the clone write list: "SSSS-EEEE," with the start at characters 0–3 and the
// inclusive end at 5–8; the next entry begins at character 10.
constexpr std::size_t kEntryLength = 10;
// For "0000-00FF," the start digits begin at character 0 and the end digits at 5.
constexpr std::size_t kEntryStart = 0;
constexpr std::size_t kEntryEnd = 5;
constexpr std::size_t kEntryDigits = 4;

// Base 16 without prefix, and all four characters must be consumed, so "00F " or "00G0" is
// refused.
bool ParseEntryAddress(std::string_view text, std::int32_t& address) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), address, 16);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string CommentLine(const clsZazEeprom& image) {
    std::string line(1, kCommentMark);
    for (std::int32_t i = 0; i < kCommentLength; ++i) {
        const std::int16_t byte = image.ReadByte(kCommentAddress + i);
        // ReadByte gives a wider value; anything outside printable ASCII 0x20 to 0x7E becomes a
        // space.
        line += (byte < 0x20 || byte >= 0x7F) ? ' ' : static_cast<char>(byte);
    }
    return line;
}

// A head of address (4 digits) and count (2 digits), then two hex digits per byte, so 32 bytes
// give a 70-character line.
std::string DataLine(const clsZazEeprom& image, std::int32_t address, std::int32_t count) {
    std::string line;
    Common::AppendHexDigits(line, static_cast<std::uint32_t>(address), kAddressDigits);
    Common::AppendHexDigits(line, static_cast<std::uint32_t>(count), kCountDigits);
    for (std::int32_t i = 0; i < count; ++i) {
        Common::AppendHexDigits(line, static_cast<std::uint32_t>(image.ReadByte(address + i)), 2);
    }
    return line;
}

void AppendRange(std::string& out, const clsZazEeprom& image, std::int32_t first,
                 std::int32_t last) {
    // Clipping keeps ranges inside the image, and each range is cut into chunks of 32. For
    // example, 0000 to 0045 gives lines at 0000 (32 bytes), 0020 (32) and 0040 (6). A range whose
    // end lies before its start gives no line.
    first = std::max(first, 0);
    last = std::min(last, image.eeSize() - 1);
    for (std::int32_t address = first; address <= last; address += kBytesPerDataLine) {
        const std::int32_t count = std::min(kBytesPerDataLine, last - address + 1);
        out += DataLine(image, address, count);
        out += kLineEnd;
    }
}

} // namespace

std::string FormatCloneFile(const clsZazRadio& radio) {
    const clsZazEeprom& image = radio.eepImage;
    // Model and sub code are joined with no separator, as the 8-digit header.
    std::string out = radio.RadioNameM() + radio.RadionameS();
    out += kLineEnd;
    out += CommentLine(image);
    out += kLineEnd;
    const std::string& list = radio.cloneWriteAdrList();
    // Only whole 10-character entries are read, and the first entry that does not parse ends the
    // list, so later ranges are left out. Overlapping ranges repeat lines, which the reader
    // accepts.
    for (std::size_t pos = 0; pos + kEntryLength <= list.size(); pos += kEntryLength) {
        std::int32_t first = 0;
        std::int32_t last = 0;
        if (!ParseEntryAddress(std::string_view(list).substr(pos + kEntryStart, kEntryDigits),
                               first) ||
            !ParseEntryAddress(std::string_view(list).substr(pos + kEntryEnd, kEntryDigits),
                               last)) {
            break;
        }
        AppendRange(out, image, first, last);
    }
    return out;
}

std::int16_t SaveCloneFile(const std::string& path, const clsZazRadio& radio, std::string* reason) {
    return SaveCloneFile(path, radio, SafeFileWriter(), reason);
}

namespace {

std::int16_t SaveThrough(const SafeFileWriter& writer, const std::string& path,
                         std::string_view content, std::string* reason) {
    const FileWriteResult result = writer.Write(path, content);
    // reason is copied whatever the outcome.
    if (reason != nullptr) {
        *reason = result.reason;
    }
    switch (result.status) {
    case FileWriteStatus::Written:
        return CloneFileResult::kOk;
    case FileWriteStatus::CannotCreate:
        return CloneFileResult::kCannotCreate;
    case FileWriteStatus::WriteFailed:
        // WriteFailed and any status not listed all end as kWriteError.
        break;
    }
    return CloneFileResult::kWriteError;
}

} // namespace

std::int16_t SaveCloneFile(const std::string& path, const clsZazRadio& radio,
                           const SafeFileWriter& writer, std::string* reason) {
    return SaveThrough(writer, path, FormatCloneFile(radio), reason);
}

// Uses a default-constructed SafeFileWriter, as the radio-free counterpart of SaveCloneFile.
std::int16_t SaveWholeFile(const std::string& path, std::string_view content, std::string* reason) {
    return SaveThrough(SafeFileWriter(), path, content, reason);
}
