// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "platform/LowLatencyRequest.h"
#include "platform/SerialOpenProblem.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A serial device opened through the terminal interface: raw 8 data bits, no parity, 1 stop bit,
// no handshake, the receiver on and modem-control lines ignored, DTR and RTS raised, held
// exclusively, non-blocking. A USB serial adapter is asked for low latency while it is open
// (LowLatencyRequest). Reads and writes never wait; a device that failed or went away reports
// Failed, after which the owner closes it.
class PosixSerialDevice {
public:
    enum class Result { Done, Failed };

    PosixSerialDevice();
    // With the driver's flags asked and set through control (tests give a fake).
    explicit PosixSerialDevice(ISerialDriverControl& control) : lowLatency_(control) {}
    ~PosixSerialDevice() { Close(); }
    PosixSerialDevice(const PosixSerialDevice&) = delete;
    PosixSerialDevice& operator=(const PosixSerialDevice&) = delete;

    // Opens and sets up the device; on failure the device stays closed and the problem says why.
    SerialOpenProblem Open(const std::string& path, std::int32_t baud);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    std::int32_t baud() const { return baud_; }
    // The low-latency request of the last open.
    const LowLatencyRequest& lowLatency() const { return lowLatency_; }

    // Appends up to limit received bytes to out.
    Result Read(ByteString& out, std::size_t limit);
    // Writes what the device takes now; written says how many from the front of bytes.
    Result Write(const ByteString& bytes, std::size_t& written);
    // Drops bytes given to the device and not yet sent.
    void DiscardOutput();

private:
    SerialOpenProblem Configure(const std::string& path, std::int32_t baud);
    void RaiseControlLines();

    int fd_ = -1;
    std::int32_t baud_ = 0;
    LowLatencyRequest lowLatency_;
};
