// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A pseudo-terminal pair whose slave side (/dev/pts/N) stands in for the radio's serial port.
// The master side is read and written here, non-blocking. The slave is held open as well, so
// the master keeps working while the program has the port closed; it is set to raw mode at
// 9600 baud so that the line discipline neither echoes nor translates a byte.
class PseudoTerminal {
public:
    static constexpr std::int16_t kOk = 0;
    static constexpr std::int16_t kFailed = 1;

    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // kOk, or kFailed with errorText saying what failed.
    [[nodiscard]] std::int16_t Open();
    void Close();

    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return masterFd_; }
    const std::string& errorText() const { return errorText_; }

    // Everything the program has written so far; empty when nothing is waiting.
    // kFailed when reading failed for another reason than "nothing there".
    [[nodiscard]] std::int16_t ReadAvailable(ByteString& received);
    // Writes as much of bytes as the line takes now; written is how much.
    [[nodiscard]] std::int16_t WriteSome(std::span<const std::uint8_t> bytes, std::size_t& written);

private:
    std::int16_t Fail(const std::string& what);

    int masterFd_ = -1;
    int slaveFd_ = -1;
    std::string slavePath_;
    std::string errorText_;
};
