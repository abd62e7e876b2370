#pragma once
#include "clone/ISerialLink.h"
#include "platform/SerialLineCounters.h"
#include "platform/SerialOpenProblem.h"
#include "platform/SerialPortMap.h"

#include <QObject>
#include <QSerialPort>

#include <chrono>
#include <optional>

// The cloning cable's serial port over QSerialPort: 8N1 at the baud given, no handshake,
// DTR and RTS on, a 16384-byte receive buffer and a 1024-byte transmit budget. A port number
// is turned into a device path by the port map; any device path may also be opened directly.
//
// Sticky errors: a failed open sets errCannotOpen (openProblem says why); received bytes lost
// for want of buffer room set errOverflow and close the port. Both stay set until ClearErrors.
// Losses and damaged bytes are learnt from the driver's line counters where it keeps them
// (real serial ports and most USB adapters; a pseudo-terminal loses nothing).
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

    // Why the last open failed; kind None after a successful open or ClearErrors.
    const SerialOpenProblem& openProblem() const { return openProblem_; }
    // The device path of the open port, or of the last one tried.
    std::string devicePath() const;
    std::int32_t baudRate() const;

signals:
    // Bytes have arrived and wait for ReadAll.
    void readyRead();
    // The line reported a receive or transmit fault; a frame under assembly cannot be trusted.
    void lineError();

private:
    void OnPortError(QSerialPort::SerialPortError error);
    void FailOpen(const SerialOpenProblem& problem);
    static SerialOpenProblem ProblemOf(const QSerialPort& port, const std::string& path);
    // Compares the line counters with the last reading, at most once per check interval.
    void CheckLineCounters();

    QSerialPort port_;
    SerialPortMap portMap_;
    SerialOpenProblem openProblem_;
    std::string devicePath_;
    bool errCannotOpen_ = false;
    bool errOverflow_ = false;
    std::optional<SerialLineCounters> lineCounters_;
    std::chrono::steady_clock::time_point lineCountersRead_;
};
