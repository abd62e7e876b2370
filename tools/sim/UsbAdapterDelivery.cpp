// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/UsbAdapterDelivery.h"

#include <algorithm>

// Buffer size and latency are raised to at least 1, so a zero buffer hands each byte out on
// arrival and NextTimeout never divides by zero.
UsbAdapterDelivery::UsbAdapterDelivery(Nanos origin, std::size_t bufferSize, Nanos latency)
    : origin_(origin), bufferSize_(std::max<std::size_t>(bufferSize, 1)),
      latency_(std::max<Nanos>(latency, 1)) {}

UsbAdapterDelivery::Nanos UsbAdapterDelivery::NextTimeout(Nanos t) const {
    const Nanos since = std::max<Nanos>(t - origin_, 0);
    // With origin 0 and latency 16 ms, t = 16 ms gives 32 ms and t = 5 ms gives 16 ms; a t before
    // the origin counts as the origin.
    return origin_ + (since / latency_ + 1) * latency_;
}

void UsbAdapterDelivery::Add(Nanos wireTime, std::uint8_t byte) {
    // Settling first lets bytes whose timer ran out before this one leave as their own batch.
    Settle(wireTime);
    // Only the first byte held starts the timer; later bytes share its timeout.
    if (held_ == bytes_.size()) {
        heldTimeout_ = NextTimeout(wireTime);
    }
    bytes_.push_back(byte);
    if (bytes_.size() - held_ >= bufferSize_) {
        Send(wireTime);
    }
}

void UsbAdapterDelivery::Send(Nanos at) {
    if (held_ < bytes_.size()) {
        batches_.push_back({at, held_, bytes_.size()});
        held_ = bytes_.size();
    }
}

void UsbAdapterDelivery::Settle(Nanos now) {
    if (held_ < bytes_.size() && heldTimeout_ <= now) {
        Send(heldTimeout_);
    }
}

std::span<const std::uint8_t> UsbAdapterDelivery::Due(Nanos now) {
    Settle(now);
    std::size_t end = head_;
    for (const Batch& batch : batches_) {
        // Batches are in time order, so the first one not yet handed out ends the search.
        if (batch.handedOutAt > now) {
            break;
        }
        end = batch.end;
    }
    return std::span<const std::uint8_t>(bytes_.data() + head_, end - head_);
}

void UsbAdapterDelivery::Consume(std::size_t count) {
    // Clamped to held_, so bytes still in the chip cannot be taken.
    head_ = std::min(head_ + count, held_);
    while (!batches_.empty() && batches_.front().end <= head_) {
        lastTakenAt_ = batches_.front().handedOutAt;
        batches_.pop_front();
    }
    if (!batches_.empty() && batches_.front().begin < head_) {
        lastTakenAt_ = batches_.front().handedOutAt; // part of it taken
    }
    // Resetting once everything is taken keeps bytes_ from growing.
    if (head_ == bytes_.size()) {
        bytes_.clear();
        head_ = 0;
        held_ = 0;
    }
}

std::optional<UsbAdapterDelivery::Nanos> UsbAdapterDelivery::UntilNext(Nanos now) const {
    if (!batches_.empty()) {
        return std::max<Nanos>(batches_.front().handedOutAt - now, 0);
    }
    if (held_ < bytes_.size()) {
        return std::max<Nanos>(heldTimeout_ - now, 0);
    }
    return std::nullopt;
}

UsbAdapterDelivery::Nanos UsbAdapterDelivery::LateBy(Nanos now) const {
    return std::max<Nanos>(now - lastTakenAt_, 0);
}
