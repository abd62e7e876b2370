// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ISerialLink.h"
#include "clone/clsZazKln3Drv.h"
#include "sim/SimRadio.h"

#include <cstdint>

// The cloning cable between the program's frame driver and the simulated radio, in-process:
// whatever the driver writes goes to the radio, and the radio's output (echo included)
// waits until Pump hands it to the driver.
class SimCable : public ISerialLink {
public:
    explicit SimCable(SimRadio& radio) : radio_(radio) {}

    std::int16_t OpenPort(std::int16_t, std::int32_t) override { return Open(); }
    std::int16_t OpenDevice(const std::string&, std::int32_t) override { return Open(); }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    void Write(const ByteString& bytes) override {
        const ByteString answer = radio_.Receive(bytes);
        inbox_.insert(inbox_.end(), answer.begin(), answer.end());
    }
    std::int32_t BytesFreeToSend() const override { return kTransmitBufferSize; }
    void DiscardOutput() override {}
    ByteString ReadAll() override {
        ByteString taken;
        taken.swap(inbox_);
        return taken;
    }
    bool errCannotOpen() const override { return false; }
    bool errOverflow() const override { return false; }
    void ClearErrors() override {}

    // Delivers everything the radio has sent, including answers to frames the driver sends
    // while reading (the packets of a write).
    void Pump(clsZazKln3Drv& driver) {
        while (!inbox_.empty()) {
            driver.read(ReadAll());
        }
    }

private:
    std::int16_t Open() {
        open_ = true;
        return 0;
    }

    SimRadio& radio_;
    ByteString inbox_;
    bool open_ = true;
};
