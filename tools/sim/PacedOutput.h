// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The queue of bytes the radio puts on the wire. Unpaced (baud 0) every queued byte is due at
// once. Paced, a byte is due when its transmission at 8N1 (10 bit times per byte) has ended: a
// byte queued on an idle line ends one byte time later, the following ones back to back.
// Times are nanoseconds of any steady clock.
class PacedOutput {
public:
    using Nanos = std::int64_t;

    explicit PacedOutput(std::int32_t baud = 0);

    std::int32_t baud() const { return baud_; }
    // Bytes not yet handed out keep their place; the new rate applies from now on.
    void setBaud(Nanos now, std::int32_t baud);

    void Add(Nanos now, const ByteString& bytes);
    // The queued bytes that are due by now, oldest first; they stay queued until Consume.
    std::span<const std::uint8_t> Due(Nanos now) const;
    void Consume(std::size_t count);

    bool empty() const { return queued() == 0; }
    std::size_t queued() const { return bytes_.size() - head_; }
    // When the queued byte at index (0 = the oldest) is due: its transmission ends.
    Nanos DueAt(std::size_t index) const;
    // Time from now until one more byte is due; nothing when the queue is empty.
    std::optional<Nanos> UntilNext(Nanos now) const;
    // How much later than its due time the last byte handed out goes out when handed out now
    // (0 when unpaced or on time): what a slow wake-up of the simulator adds to the line.
    Nanos LateBy(Nanos now) const;

private:
    // When the first `count` bytes of the current burst have been sent.
    Nanos EndOfByte(std::int64_t count) const;
    // How many bytes of the current burst have been sent by now.
    std::int64_t BytesSentBy(Nanos now) const;

    std::int32_t baud_;
    ByteString bytes_;
    std::size_t head_ = 0;
    Nanos burstStart_ = 0;
    std::int64_t burstBytesConsumed_ = 0;
};
