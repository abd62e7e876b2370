#include "platform/QtSerialLink.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// The line counters cost a system call; once per poll tick is often enough.
constexpr std::chrono::milliseconds kLineCounterInterval(50);

} // namespace

QtSerialLink::QtSerialLink(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialLink::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLink::OnPortError);
}

QtSerialLink::~QtSerialLink() {
    // Closing here is silent: nobody listens to a link that is going away.
    port_.disconnect(this);
    port_.close();
}

std::int16_t QtSerialLink::OpenPort(std::int16_t portNumber, std::int32_t baud) {
    if (IsOpen()) {
        return 0;
    }
    const std::string path = portMap_.DevicePath(portNumber);
    if (path.empty()) {
        FailOpen(SerialOpenProblem::ForPortNumber(portNumber));
        return 1;
    }
    return OpenDevice(path, baud);
}

std::int16_t QtSerialLink::OpenDevice(const std::string& devicePath, std::int32_t baud) {
    if (IsOpen()) {
        return 0;
    }
    devicePath_ = devicePath;
    port_.setPortName(QString::fromStdString(devicePath));
    port_.setReadBufferSize(kReceiveBufferSize);
    const bool settingsTaken = port_.setBaudRate(baud) && port_.setDataBits(QSerialPort::Data8) &&
                               port_.setParity(QSerialPort::NoParity) &&
                               port_.setStopBits(QSerialPort::OneStop) &&
                               port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!settingsTaken) {
        FailOpen(SerialOpenProblem(SerialOpenProblem::Kind::BadSettings, devicePath,
                                   std::to_string(baud) + ",N,8,1"));
        return 1;
    }
    if (!port_.open(QIODevice::ReadWrite)) {
        FailOpen(ProblemOf(port_, devicePath));
        port_.clearError();
        return 1;
    }
    // The cable draws its power from these lines. A pseudo-terminal has neither and refuses
    // them without harm, so the results are not checked.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    openProblem_ = SerialOpenProblem();
    lineCounters_ = SerialLineCounters::Read(port_.handle());
    lineCountersRead_ = std::chrono::steady_clock::now();
    return 0;
}

void QtSerialLink::Close() {
    if (port_.isOpen()) {
        port_.close();
    }
    lineCounters_.reset();
    port_.clearError();
}

bool QtSerialLink::IsOpen() const {
    return port_.isOpen();
}

void QtSerialLink::Write(const ByteString& bytes) {
    if (!port_.isOpen() || bytes.empty()) {
        return;
    }
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Hand the bytes to the device now rather than on the next turn of the event loop.
    port_.flush();
}

std::int32_t QtSerialLink::BytesFreeToSend() const {
    if (!port_.isOpen()) {
        return 0;
    }
    const qint64 waiting = port_.bytesToWrite();
    return static_cast<std::int32_t>(
        std::clamp<qint64>(kTransmitBufferSize - waiting, 0, kTransmitBufferSize));
}

void QtSerialLink::DiscardOutput() {
    if (port_.isOpen()) {
        port_.clear(QSerialPort::Output);
    }
}

ByteString QtSerialLink::ReadAll() {
    if (!port_.isOpen()) {
        return {};
    }
    CheckLineCounters();
    if (!port_.isOpen()) {
        return {}; // bytes were lost: what is waiting cannot be trusted
    }
    ByteString data(static_cast<std::size_t>(port_.bytesAvailable()));
    const qint64 taken =
        port_.read(reinterpret_cast<char*>(data.data()), static_cast<qint64>(data.size()));
    data.resize(static_cast<std::size_t>(std::max<qint64>(taken, 0)));
    return data;
}

void QtSerialLink::CheckLineCounters() {
    if (!lineCounters_) {
        return; // the device keeps no counters
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - lineCountersRead_ < kLineCounterInterval) {
        return;
    }
    lineCountersRead_ = now;
    const std::optional<SerialLineCounters> counters = SerialLineCounters::Read(port_.handle());
    if (!counters) {
        return;
    }
    const SerialLineCounters::Events events = counters->EventsSince(*lineCounters_);
    lineCounters_ = counters;
    if (events.overflow) {
        errOverflow_ = true;
        Close();
    } else if (events.lineError) {
        emit lineError();
    }
}

void QtSerialLink::ClearErrors() {
    errCannotOpen_ = false;
    errOverflow_ = false;
    openProblem_ = SerialOpenProblem();
}

std::string QtSerialLink::devicePath() const {
    return devicePath_;
}

std::int32_t QtSerialLink::baudRate() const {
    return port_.baudRate();
}

void QtSerialLink::FailOpen(const SerialOpenProblem& problem) {
    openProblem_ = problem;
    errCannotOpen_ = true;
    Close();
}

SerialOpenProblem QtSerialLink::ProblemOf(const QSerialPort& port, const std::string& path) {
    using Kind = SerialOpenProblem::Kind;
    // Qt folds "no such device", "no permission" and "busy" into few codes; ask the file
    // system first so the user learns which it is.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return SerialOpenProblem(Kind::NotFound, path);
    }
    if (::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
        return SerialOpenProblem(Kind::NoPermission, path);
    }
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return SerialOpenProblem(Kind::NotFound, path);
    case QSerialPort::PermissionError: // also a device locked or held exclusively by another
    case QSerialPort::OpenError:
        return SerialOpenProblem(Kind::InUse, path);
    default:
        return SerialOpenProblem(Kind::Other, path, port.errorString().toStdString());
    }
}

void QtSerialLink::OnPortError(QSerialPort::SerialPortError error) {
    if (!port_.isOpen()) {
        return; // open failures are handled where the open is tried
    }
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        // The device failed or went away (cable unplugged, far end hung up). It stays in that
        // state and would report the same error on every turn of the event loop, so the port
        // is closed; the transaction under way then ends with the driver's time-out.
        port_.close();
        emit lineError();
        break;
    case QSerialPort::UnknownError:
        emit lineError();
        break;
    default:
        break; // refused DTR/RTS on a pseudo-terminal and the like are harmless
    }
}
