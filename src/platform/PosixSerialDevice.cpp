// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PosixSerialDevice.h"

#include "platform/LinuxSerialDriverControl.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

std::optional<speed_t> SpeedOf(std::int32_t baud) {
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return std::nullopt;
    }
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

// Why opening path failed with error, asking the file system first so that the user learns
// whether the device is missing, forbidden or held by another program.
SerialOpenProblem OpenProblemOf(const std::string& path, int error) {
    using Kind = SerialOpenProblem::Kind;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || error == ENOENT || error == ENODEV || error == ENXIO) {
        return SerialOpenProblem(Kind::NotFound, path);
    }
    if (error == EACCES || error == EPERM ||
        (::access(path.c_str(), R_OK | W_OK) != 0 && errno == EACCES)) {
        return SerialOpenProblem(Kind::NoPermission, path);
    }
    if (error == EBUSY) {
        return SerialOpenProblem(Kind::InUse, path);
    }
    return SerialOpenProblem(Kind::Other, path, ErrorText(error));
}

bool WouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

PosixSerialDevice::PosixSerialDevice() : lowLatency_(LinuxSerialDriverControl::Instance()) {}

SerialOpenProblem PosixSerialDevice::Open(const std::string& path, std::int32_t baud) {
    Close();
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        return OpenProblemOf(path, errno);
    }
    // A second program opening the device while a clone runs would garble it.
    if (::ioctl(fd_, TIOCEXCL) != 0 && errno != ENOTTY) {
        const int error = errno;
        Close();
        return OpenProblemOf(path, error);
    }
    SerialOpenProblem problem = Configure(path, baud);
    if (problem.kind() != SerialOpenProblem::Kind::None) {
        Close();
        return problem;
    }
    RaiseControlLines();
    // Whatever the adapter answers, the port works as it is.
    static_cast<void>(lowLatency_.Ask(fd_));
    baud_ = baud;
    return {};
}

SerialOpenProblem PosixSerialDevice::Configure(const std::string& path, std::int32_t baud) {
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0) {
        return SerialOpenProblem(SerialOpenProblem::Kind::Other, path,
                                 "not a serial port: " + ErrorText(errno));
    }
    const std::optional<speed_t> speed = SpeedOf(baud);
    ::cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CREAD | CLOCAL;
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // One byte makes the device readable, and an empty device answers a read with EAGAIN, so
    // that a read of nothing means the device hung up.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (!speed || ::cfsetispeed(&settings, *speed) != 0 || ::cfsetospeed(&settings, *speed) != 0 ||
        ::tcsetattr(fd_, TCSANOW, &settings) != 0) {
        return SerialOpenProblem(SerialOpenProblem::Kind::BadSettings, path,
                                 std::to_string(baud) + ",N,8,1");
    }
    ::tcflush(fd_, TCIOFLUSH);
    return {};
}

void PosixSerialDevice::RaiseControlLines() {
    // The cable draws its power from these lines. A pseudo-terminal has neither and refuses
    // them without harm, so the result is not checked.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(fd_, TIOCMBIS, &lines);
}

void PosixSerialDevice::Close() {
    if (fd_ >= 0) {
        lowLatency_.PutBack(fd_);
        ::close(fd_);
        fd_ = -1;
    }
}

PosixSerialDevice::Result PosixSerialDevice::Read(ByteString& out, std::size_t limit) {
    std::uint8_t chunk[4096];
    while (fd_ >= 0 && limit > 0) {
        const ssize_t n = ::read(fd_, chunk, std::min(limit, sizeof chunk));
        if (n > 0) {
            out.insert(out.end(), chunk, chunk + n);
            limit -= static_cast<std::size_t>(n);
            if (static_cast<std::size_t>(n) < sizeof chunk) {
                return Result::Done; // all there was
            }
            continue;
        }
        if (n < 0 && WouldBlock(errno)) {
            return Result::Done;
        }
        return Result::Failed; // hung up (a read of nothing) or failed
    }
    return fd_ >= 0 ? Result::Done : Result::Failed;
}

PosixSerialDevice::Result PosixSerialDevice::Write(const ByteString& bytes, std::size_t& written) {
    written = 0;
    while (fd_ >= 0 && written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && WouldBlock(errno)) {
            return Result::Done;
        } else {
            return Result::Failed;
        }
    }
    return fd_ >= 0 ? Result::Done : Result::Failed;
}

void PosixSerialDevice::DiscardOutput() {
    if (fd_ >= 0) {
        ::tcflush(fd_, TCOFLUSH);
    }
}
