// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/ClonePort.h"

ClonePort::ClonePort(ISerialLink& link, const ITickSource& clock)
    : link_(link), driver_(link, clock) {
    // Reset closes the link and sets the port number, baud rate and error flags to their defaults;
    // the device path, which starts empty, is left as it is.
    Reset();
}

void ClonePort::setcomPortNum(std::int16_t number) {
    // Example: 11 lies above imdMaxComPortNum, so the previous number is kept and no error is
    // reported.
    if (number >= imdMinComPortNum && number <= imdMaxComPortNum) {
        comPortNum_ = number;
    }
}

std::string ClonePort::comPortName() const {
    // Port 3 with no device path gives "COM3"; any non-empty path is returned as it is.
    return comDevicePath_.empty() ? "COM" + std::to_string(comPortNum_) : comDevicePath_;
}

void ClonePort::setcomOpen(bool open) {
    // Pending output is dropped on every call, whether the port is being opened, closed or left
    // unchanged.
    link_.DiscardOutput();
    if (open && !link_.IsOpen()) {
        const std::int16_t result = comDevicePath_.empty()
                                        ? link_.OpenPort(comPortNum_, comBaud_)
                                        : link_.OpenDevice(comDevicePath_, comBaud_);
        // A non-zero result closes the link, so a half-opened port is never left open.
        if (result != 0) {
            link_.Close();
        }
    } else if (!open && link_.IsOpen()) {
        link_.Close();
    }
    // The driver is reset in every case, so no frame or time-out carries over from the previous
    // connection.
    driver_.Reset();
}

bool ClonePort::totalError() const {
    return errCannotOpen() || errOverflow() || driver_.nowError() != 0;
}

void ClonePort::Reset() {
    setcomOpen(false);
    comPortNum_ = imdMinComPortNum;
    comBaud_ = kDefaultBaud;
    link_.ClearErrors();
}

void ClonePort::Poll() {
    const ByteString received = link_.ReadAll();
    if (!received.empty()) {
        driver_.read(received);
    }
    // The driver's task runs even when nothing was received, so its time-outs keep advancing on a
    // silent line.
    driver_.task();
}
