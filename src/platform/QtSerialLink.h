// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ISerialLink.h"
#include "platform/PosixSerialDevice.h"
#include "platform/ReceivePacing.h"
#include "platform/SerialLineCounters.h"
#include "platform/SerialOpenProblem.h"
#include "platform/SerialPortMap.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <optional>

// The cloning cable's serial port on the event loop: 8N1 at the baud given, no handshake,
// DTR and RTS on, a 16384-byte receive buffer and a 1024-byte transmit budget. A port number
// is turned into a device path by the port map; any device path may also be opened directly.
//
// Received bytes are taken from the device as they come (readyRead tells) or when ReadAll
// asks. A reader that knows it needs a number of bytes before it can act says so (WakeAfter):
// the link then stops watching the device for about the time those bytes take on the wire
// (ReceivePacing), so that a frame arriving byte by byte costs a few wake-ups instead of one
// a byte.
//
// Sticky errors: a failed open sets errCannotOpen (openProblem says why); received bytes lost
// for want of buffer room set errOverflow and close the port. Both stay set until ClearErrors.
// Losses and damaged bytes are learnt from the driver's line counters where it keeps them
// (real serial ports and most USB adapters; a pseudo-terminal loses nothing). A device that
// fails or goes away is closed, with lineError. Each open and each close of the port is told
// (portOpened, portClosed): the port is open exactly while a clone runs.
class QtSerialLink : public QObject, public ISerialLink {
    Q_OBJECT

public:
    explicit QtSerialLink(QObject* parent = nullptr);
    ~QtSerialLink() override;

    QtSerialLink(const QtSerialLink&) = delete;
    QtSerialLink& operator=(const QtSerialLink&) = delete;

    SerialPortMap& portMap() { return portMap_; }
    const SerialPortMap& portMap() const { return portMap_; }

    // An already open port stays as it is: new settings take effect after a close.
    [[nodiscard]] std::int16_t OpenPort(std::int16_t portNumber, std::int32_t baud) override;
    [[nodiscard]] std::int16_t OpenDevice(const std::string& devicePath,
                                          std::int32_t baud) override;
    void Close() override;
    bool IsOpen() const override;

    void Write(const ByteString& bytes) override;
    std::int32_t BytesFreeToSend() const override;
    void DiscardOutput() override;
    ByteString ReadAll() override;

    bool errCannotOpen() const override { return errCannotOpen_; }
    bool errOverflow() const override { return errOverflow_; }
    void ClearErrors() override;
    std::string OpenProblemText() const override { return openProblem_.Text(); }

    // The reader cannot act before this many more bytes have come: arrivals before about the
    // time the first of them take on the wire need not wake it. 1 or less watches at once.
    void WakeAfter(std::size_t bytes);
    // Whether the link is not watching the device for now.
    bool IsSleeping() const;

    // Why the last open failed; kind None after a successful open or ClearErrors.
    const SerialOpenProblem& openProblem() const { return openProblem_; }
    // What the last open's request for low latency gave (USB serial adapters only).
    const LowLatencyRequest& lowLatency() const { return device_.lowLatency(); }
    // The device path of the open port, or of the last one tried.
    std::string devicePath() const;
    std::int32_t baudRate() const;

signals:
    // Bytes have arrived and wait for ReadAll.
    void readyRead();
    // The line reported a receive or transmit fault; a frame under assembly cannot be trusted.
    void lineError();
    void portOpened();
    void portClosed();

private:
    // Closes without telling anyone.
    void CloseDevice();
    void OnReadable();
    void OnWakeTimer();
    // Watches again as it should and tells the reader when the buffer grew past sizeBefore.
    void Announce(std::size_t sizeBefore);
    void TakeReceived();
    void SendPending();
    // Watches the device for arrivals unless the buffer is full or the reader sleeps.
    void UpdateWatch();
    QSocketNotifier* Watch(QSocketNotifier::Type type, void (QtSerialLink::*handler)());
    // Stops a notifier and lets it go once the event loop is done with it: it may be the one
    // whose activation is being handled.
    static void LetGo(QSocketNotifier*& notifier);
    void FailOpen(const SerialOpenProblem& problem);
    // The device failed or went away: it would report the same on every turn of the event
    // loop, so it is closed; the transaction under way then ends with the driver's time-out.
    void FailLine();
    // Compares the line counters with the last reading, at most once per check interval.
    void CheckLineCounters();

    PosixSerialDevice device_;
    // Children of the link, made at each open and let go at each close.
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    QTimer wakeTimer_;
    ReceivePacing pacing_;
    ByteString received_;
    ByteString pending_; // written by the program, not yet taken by the device
    SerialPortMap portMap_;
    SerialOpenProblem openProblem_;
    std::string devicePath_;
    bool errCannotOpen_ = false;
    bool errOverflow_ = false;
    bool takenJustNow_ = false; // while readyRead is emitted
    std::optional<SerialLineCounters> lineCounters_;
    std::chrono::steady_clock::time_point lineCountersRead_;
};
