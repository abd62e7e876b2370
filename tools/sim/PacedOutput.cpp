// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/PacedOutput.h"

#include <algorithm>

namespace {

constexpr std::int64_t kBitsPerByte = 10; // start bit, 8 data bits, stop bit
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// Bit times are counted in nanoseconds × baud, so that no byte time is rounded.
constexpr std::int64_t kByteTimeScaled = kBitsPerByte * kNanosPerSecond;

} // namespace

PacedOutput::PacedOutput(std::int32_t baud) : baud_(std::max(baud, 0)) {}

void PacedOutput::setBaud(Nanos now, std::int32_t baud) {
    if (baud_ > 0 && !empty()) {
        // The next byte starts where the last one handed out ended (or now, if later).
        burstStart_ = std::max(EndOfByte(burstBytesConsumed_), now);
        burstBytesConsumed_ = 0;
    } else {
        burstStart_ = now;
        burstBytesConsumed_ = 0;
    }
    baud_ = std::max(baud, 0);
}

void PacedOutput::Add(Nanos now, const ByteString& bytes) {
    if (bytes.empty()) {
        return;
    }
    if (empty() && (baud_ == 0 || EndOfByte(burstBytesConsumed_) <= now)) {
        // The line is idle: a new burst starts now.
        burstStart_ = now;
        burstBytesConsumed_ = 0;
    }
    if (head_ > 0 && head_ == bytes_.size()) {
        bytes_.clear();
        head_ = 0;
    }
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> PacedOutput::Due(Nanos now) const {
    std::size_t count = queued();
    if (baud_ > 0) {
        const std::int64_t due = std::max<std::int64_t>(BytesSentBy(now) - burstBytesConsumed_, 0);
        count = std::min(count, static_cast<std::size_t>(due));
    }
    return std::span<const std::uint8_t>(bytes_.data() + head_, count);
}

void PacedOutput::Consume(std::size_t count) {
    count = std::min(count, queued());
    head_ += count;
    burstBytesConsumed_ += static_cast<std::int64_t>(count);
    if (head_ == bytes_.size()) {
        bytes_.clear();
        head_ = 0;
    }
}

std::optional<PacedOutput::Nanos> PacedOutput::UntilNext(Nanos now) const {
    if (empty()) {
        return std::nullopt;
    }
    if (baud_ == 0) {
        return 0;
    }
    return std::max<Nanos>(EndOfByte(burstBytesConsumed_ + 1) - now, 0);
}

PacedOutput::Nanos PacedOutput::DueAt(std::size_t index) const {
    return EndOfByte(burstBytesConsumed_ + static_cast<std::int64_t>(index) + 1);
}

PacedOutput::Nanos PacedOutput::LateBy(Nanos now) const {
    if (baud_ == 0 || burstBytesConsumed_ == 0) {
        return 0;
    }
    return std::max<Nanos>(now - EndOfByte(burstBytesConsumed_), 0);
}

PacedOutput::Nanos PacedOutput::EndOfByte(std::int64_t count) const {
    if (baud_ == 0) {
        return burstStart_;
    }
    // Rounded up, so a byte is never handed out before its time.
    const std::int64_t scaled = count * kByteTimeScaled;
    return burstStart_ + (scaled + baud_ - 1) / baud_;
}

std::int64_t PacedOutput::BytesSentBy(Nanos now) const {
    if (now <= burstStart_) {
        return 0;
    }
    // Counted in whole bits first, so that long runs cannot overflow.
    const std::int64_t elapsed = now - burstStart_;
    const std::int64_t bits =
        (elapsed / kNanosPerSecond) * baud_ + (elapsed % kNanosPerSecond) * baud_ / kNanosPerSecond;
    return bits / kBitsPerByte;
}
