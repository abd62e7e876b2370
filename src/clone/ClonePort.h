// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ISerialLink.h"
#include "clone/ITickSource.h"
#include "clone/clsZazKln3Drv.h"

#include <cstdint>
#include <string>

// The serial port of the cloning cable as the clone sequences drive it: which port and baud
// rate the next open uses, opening and closing (each resets the frame driver), the sticky error
// flags, and the frame driver that talks over the port. The clone stack owns one; the clone
// poll (ClonePoll) calls Poll on every tick.
class ClonePort {
public:
    static constexpr std::int16_t imdMinComPortNum = 1;
    static constexpr std::int16_t imdMaxComPortNum = 10;
    static constexpr std::int32_t kDefaultBaud = 9600;

    ClonePort(ISerialLink& link, const ITickSource& clock);
    ClonePort(const ClonePort&) = delete;
    ClonePort& operator=(const ClonePort&) = delete;

    clsZazKln3Drv& driver() { return driver_; }
    const clsZazKln3Drv& driver() const { return driver_; }

    std::int16_t comPortNum() const { return comPortNum_; }
    // A number outside imdMinComPortNum … imdMaxComPortNum is ignored.
    void setcomPortNum(std::int16_t number);
    std::int32_t comBaud() const { return comBaud_; }
    void setcomBaud(std::int32_t baud) { comBaud_ = baud; }
    // A device path, when set, is opened instead of the numbered port; Reset keeps it.
    const std::string& comDevicePath() const { return comDevicePath_; }
    void setcomDevicePath(const std::string& path) { comDevicePath_ = path; }
    // "COM" and the number, or the device path when one is set.
    std::string comPortName() const;

    bool comOpen() const { return link_.IsOpen(); }
    // Opens (with the number or path and baud rate set now) or closes the port; an open port is
    // not re-opened. A failed open leaves the port closed with errCannotOpen set. The frame
    // driver is reset in every case.
    void setcomOpen(bool open);
    bool comSendEnable() const { return link_.IsOpen(); }

    bool errCannotOpen() const { return link_.errCannotOpen(); }
    bool errOverflow() const { return link_.errOverflow(); }
    // A port error or a failed transaction of the driver.
    bool totalError() const;

    // Closes the port; port 1, 9600 baud, error flags cleared.
    void Reset();
    // Hands every received byte to the driver, then lets the driver run its time-outs.
    void Poll();

private:
    ISerialLink& link_;
    clsZazKln3Drv driver_;
    std::int16_t comPortNum_ = imdMinComPortNum;
    std::int32_t comBaud_ = kDefaultBaud;
    std::string comDevicePath_;
};
