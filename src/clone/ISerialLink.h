// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstdint>
#include <string>

// The serial port of the cloning cable as the clone code sees it. An adapter opens the line
// with 8 data bits, no parity, 1 stop bit, DTR and RTS on, and buffers of the sizes below.
// Received bytes are not pushed through this interface: the owner takes them (ReadAll) and
// hands them to the frame driver's read.
class ISerialLink {
public:
    static constexpr std::int32_t kReceiveBufferSize = 16384;
    static constexpr std::int32_t kTransmitBufferSize = 1024;

    virtual ~ISerialLink() = default;

    // 0 = open, 1 = cannot open (the line stays closed and errCannotOpen becomes true).
    [[nodiscard]] virtual std::int16_t OpenPort(std::int16_t portNumber, std::int32_t baud) = 0;
    [[nodiscard]] virtual std::int16_t OpenDevice(const std::string& devicePath,
                                                  std::int32_t baud) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual void Write(const ByteString& bytes) = 0;
    // Transmit buffer size minus the bytes still waiting to go out.
    virtual std::int32_t BytesFreeToSend() const = 0;
    virtual void DiscardOutput() = 0;
    // Every byte received and not yet taken.
    virtual ByteString ReadAll() = 0;

    // Sticky flags: once set they stay set, across a close, until ClearErrors.
    virtual bool errCannotOpen() const = 0;
    virtual bool errOverflow() const = 0;
    virtual void ClearErrors() = 0;
    // Why the last open failed, in words that tell the user what to do about it; "" when the
    // link knows nothing more than errCannotOpen.
    virtual std::string OpenProblemText() const { return {}; }
};
