// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>

// What a USB serial adapter hands the computer of the bytes it receives from the wire. Its
// chip holds them until its buffer is full, which sends them at once, or until its latency
// timer runs out: the timer runs out every `latency` from the moment the adapter is plugged
// in, and then the chip sends whatever it holds. So the last bytes of a frame reach the
// program up to one latency after they came off the wire. Times are nanoseconds of any
// steady clock.
class UsbAdapterDelivery {
public:
    using Nanos = std::int64_t;

    // The common chips: a full-speed USB packet of 64 bytes less their 2 status bytes.
    static constexpr std::size_t kDefaultBufferSize = 62;
    static constexpr Nanos kDefaultLatency = 16'000'000;

    // origin: when the adapter was plugged in (its timer's start).
    UsbAdapterDelivery(Nanos origin, std::size_t bufferSize, Nanos latency);

    // One byte off the wire at wireTime; bytes come in the order of their times.
    void Add(Nanos wireTime, std::uint8_t byte);
    // The bytes handed to the computer by now, oldest first; they stay until Consume.
    std::span<const std::uint8_t> Due(Nanos now);
    void Consume(std::size_t count);

    // Nothing held and nothing handed out but not yet taken.
    bool empty() const { return head_ == bytes_.size(); }
    // Time from now until more bytes are handed out; nothing when the adapter holds none.
    std::optional<Nanos> UntilNext(Nanos now) const;
    // How much later than the adapter handed it out the last byte taken goes out when taken
    // now: what a slow wake-up of the simulator adds.
    Nanos LateBy(Nanos now) const;

private:
    struct Batch {
        Nanos handedOutAt;
        std::size_t begin; // indexes in bytes_
        std::size_t end;
    };

    // The first moment after t at which the latency timer runs out.
    Nanos NextTimeout(Nanos t) const;
    // Hands out what the chip holds at the time.
    void Send(Nanos at);
    // Hands out the held bytes if their timer ran out by now.
    void Settle(Nanos now);

    Nanos origin_;
    std::size_t bufferSize_;
    Nanos latency_;
    ByteString bytes_;
    std::size_t head_ = 0; // first byte not yet taken by the computer
    std::size_t held_ = 0; // first byte still held by the chip
    Nanos heldTimeout_ = 0;
    std::deque<Batch> batches_; // handed out, not wholly taken
    Nanos lastTakenAt_ = 0;     // when the batch of the last byte taken was handed out
};
