// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class ISerialDriverControl;

// Asks a USB serial adapter for low latency while a clone has its port open, and puts its
// flags back before the port closes. The adapter's chip holds received bytes until its buffer
// fills or its latency timer runs out (16 ms on the common chips), so each echo the clone
// waits for may come that much late; with the request the driver sets the timer to its
// shortest. Any other port, and a driver that refuses, is left as it is.
class LowLatencyRequest {
public:
    enum class Outcome { NotAsked, NotUsbAdapter, AlreadyOn, Granted, Refused };

    explicit LowLatencyRequest(ISerialDriverControl& control) : control_(control) {}

    // For the device just opened.
    Outcome Ask(int fd);
    // Puts back the flags Ask changed, once; before the device is closed.
    void PutBack(int fd);
    // Of the last request; it stays after PutBack.
    Outcome outcome() const { return outcome_; }
    // What the last request gave, in words.
    std::string Describe() const;

private:
    ISerialDriverControl& control_;
    Outcome outcome_ = Outcome::NotAsked;
    int savedFlags_ = 0;
    bool changed_ = false;
};
