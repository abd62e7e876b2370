// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LowLatencyRequest.h"

#include "platform/ISerialDriverControl.h"

// Each Ask first clears changed_, so a later PutBack undoes only what this request changed.
LowLatencyRequest::Outcome LowLatencyRequest::Ask(int fd) {
    constexpr int kLowLatency = ISerialDriverControl::kLowLatency;
    changed_ = false;
    if (!control_.IsUsbAdapter(fd)) {
        outcome_ = Outcome::NotUsbAdapter;
    } else if (!control_.ReadFlags(fd, savedFlags_)) {
        outcome_ = Outcome::Refused;
    } else if ((savedFlags_ & kLowLatency) != 0) {
        outcome_ = Outcome::AlreadyOn;
    } else {
        // savedFlags_ keeps the flags from before the change. For example, saved flags 0x0000 are
        // written as 0x2000 here, and PutBack writes 0x0000 back.
        changed_ = control_.WriteFlags(fd, savedFlags_ | kLowLatency);
        outcome_ = changed_ ? Outcome::Granted : Outcome::Refused;
    }
    return outcome_;
}

void LowLatencyRequest::PutBack(int fd) {
    if (changed_) {
        // The write's result is not checked. changed_ is cleared, so a second PutBack writes
        // nothing.
        static_cast<void>(control_.WriteFlags(fd, savedFlags_));
        changed_ = false;
    }
}

std::string LowLatencyRequest::Describe() const {
    switch (outcome_) {
    case Outcome::NotAsked:
        return "not asked for low latency";
    case Outcome::NotUsbAdapter:
        return "not a USB serial adapter: left as it is";
    case Outcome::AlreadyOn:
        return "a USB serial adapter already set for low latency";
    case Outcome::Granted:
        return "a USB serial adapter, set for low latency until the port closes";
    case Outcome::Refused:
        return "a USB serial adapter whose driver refuses low latency: left as it is";
    }
    return "";
}
