// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSerialLink.h"

#include <algorithm>

namespace {

// The line counters cost a system call; once per poll tick is often enough.
constexpr std::chrono::milliseconds kLineCounterInterval(50);

} // namespace

// The timer is single-shot, so each WakeAfter wakes the link once. It is precise, so delays of a
// few milliseconds are not coarsened.
QtSerialLink::QtSerialLink(QObject* parent) : QObject(parent) {
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer_, &QTimer::timeout, this, &QtSerialLink::OnWakeTimer);
}

QtSerialLink::~QtSerialLink() {
    // Closing here is silent: nobody listens to a link that is going away.
    CloseDevice();
}

// Opening while the link is open returns 0 without reopening. Otherwise the result is 0 on success
// and 1 on failure, with the reason kept in openProblem_.
std::int16_t QtSerialLink::OpenPort(std::int16_t portNumber, std::int32_t baud) {
    if (IsOpen()) {
        return 0;
    }
    const std::string path = portMap_.DevicePath(portNumber);
    // An empty path means the port number maps to no device.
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
    // devicePath_ is set before opening, so it names the device even when the open fails.
    devicePath_ = devicePath;
    const SerialOpenProblem problem = device_.Open(devicePath, baud);
    if (problem.kind() != SerialOpenProblem::Kind::None) {
        FailOpen(problem);
        return 1;
    }
    openProblem_ = SerialOpenProblem();
    pacing_ = ReceivePacing(baud);
    // The notifiers are made after the open because they watch its descriptor. The write notifier
    // stays off until a write leaves bytes pending.
    readNotifier_ = Watch(QSocketNotifier::Read, &QtSerialLink::OnReadable);
    writeNotifier_ = Watch(QSocketNotifier::Write, &QtSerialLink::SendPending);
    writeNotifier_->setEnabled(false);
    // These are the baseline that CheckLineCounters compares later readings against.
    lineCounters_ = SerialLineCounters::Read(device_.fd());
    lineCountersRead_ = std::chrono::steady_clock::now();
    emit portOpened();
    return 0;
}

void QtSerialLink::Close() {
    // portClosed comes only when a device was open, so FailOpen's Close on a closed link emits
    // nothing.
    const bool wasOpen = IsOpen();
    CloseDevice();
    if (wasOpen) {
        emit portClosed();
    }
}

void QtSerialLink::CloseDevice() {
    // The notifiers stop before the descriptor they watch is closed.
    LetGo(readNotifier_);
    LetGo(writeNotifier_);
    wakeTimer_.stop();
    device_.Close();
    received_.clear();
    pending_.clear();
    lineCounters_.reset();
}

bool QtSerialLink::IsOpen() const {
    return device_.IsOpen();
}

QSocketNotifier* QtSerialLink::Watch(QSocketNotifier::Type type, void (QtSerialLink::*handler)()) {
    auto* notifier = new QSocketNotifier(device_.fd(), type, this);
    connect(notifier, &QSocketNotifier::activated, this, handler);
    return notifier;
}

void QtSerialLink::LetGo(QSocketNotifier*& notifier) {
    if (notifier != nullptr) {
        notifier->setEnabled(false);
        // deleteLater is used because this can run inside the notifier's own handler, for example
        // SendPending leading to FailLine and then Close.
        notifier->deleteLater();
        notifier = nullptr;
    }
}

void QtSerialLink::Write(const ByteString& bytes) {
    if (!IsOpen() || bytes.empty()) {
        return;
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    // Hand the bytes to the device now rather than on the next turn of the event loop.
    SendPending();
}

std::int32_t QtSerialLink::BytesFreeToSend() const {
    if (!IsOpen()) {
        return 0;
    }
    const auto waiting = static_cast<std::int64_t>(pending_.size());
    // A pending queue larger than the buffer clamps to 0 rather than going negative.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kTransmitBufferSize - waiting, 0, kTransmitBufferSize));
}

void QtSerialLink::DiscardOutput() {
    pending_.clear();
    if (writeNotifier_ != nullptr) {
        writeNotifier_->setEnabled(false);
    }
    device_.DiscardOutput();
}

ByteString QtSerialLink::ReadAll() {
    if (!IsOpen()) {
        return {};
    }
    CheckLineCounters();
    // takenJustNow_ is true only while Announce emits readyRead just after a read, which saves a
    // second read of an empty device.
    if (!takenJustNow_) {
        TakeReceived();
    }
    if (!IsOpen()) {
        return {}; // bytes were lost or the device failed: what is waiting cannot be trusted
    }
    ByteString data;
    // The swap hands over the buffer and leaves received_ empty.
    data.swap(received_);
    // Taking the bytes frees room in the buffer, so read watching may start again.
    UpdateWatch();
    return data;
}

void QtSerialLink::WakeAfter(std::size_t bytes) {
    // A result of 0 from pacing_.Begin means no sleep: the timer stops and the read notifier is
    // turned back on at once.
    const int ms = IsOpen() ? pacing_.Begin(bytes) : 0;
    if (ms > 0) {
        wakeTimer_.start(ms);
    } else {
        wakeTimer_.stop();
    }
    UpdateWatch();
}

bool QtSerialLink::IsSleeping() const {
    return wakeTimer_.isActive();
}

void QtSerialLink::UpdateWatch() {
    if (readNotifier_ != nullptr) {
        const bool room = received_.size() < static_cast<std::size_t>(kReceiveBufferSize);
        // Reading stops while the buffer is full or while the link sleeps, so bytes gather in the
        // device until the wake timer takes them in one run.
        readNotifier_->setEnabled(room && !wakeTimer_.isActive());
    }
}

void QtSerialLink::OnReadable() {
    const std::size_t before = received_.size();
    TakeReceived();
    Announce(before);
}

void QtSerialLink::OnWakeTimer() {
    const std::size_t before = received_.size();
    TakeReceived();
    // Expired learns how many bytes the sleep gathered.
    pacing_.Expired(received_.size() - before);
    Announce(before);
}

void QtSerialLink::Announce(std::size_t sizeBefore) {
    // TakeReceived may have closed the link through FailLine.
    if (IsOpen()) {
        UpdateWatch();
    }
    if (received_.size() > sizeBefore) {
        // A reader called from here finds the device emptied a moment ago.
        takenJustNow_ = true;
        emit readyRead();
        takenJustNow_ = false;
    }
}

void QtSerialLink::TakeReceived() {
    const auto capacity = static_cast<std::size_t>(kReceiveBufferSize);
    // min keeps the subtraction from wrapping when received_ already holds capacity or more, which
    // leaves a room of 0.
    const std::size_t room = capacity - std::min(received_.size(), capacity);
    const std::size_t before = received_.size();
    if (room > 0 && device_.Read(received_, room) == PosixSerialDevice::Result::Failed) {
        FailLine();
        return;
    }
    // Bytes count toward the pacing run only while the link sleeps.
    if (wakeTimer_.isActive() && pacing_.Took(received_.size() - before)) {
        wakeTimer_.stop(); // the whole run came before its time: the line is faster
    }
}

void QtSerialLink::SendPending() {
    std::size_t written = 0;
    if (device_.Write(pending_, written) == PosixSerialDevice::Result::Failed) {
        FailLine();
        return;
    }
    // The device may take only part of the queue. What it took leaves the front of pending_, and
    // the rest waits for the write notifier.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(written));
    // The write notifier is on only while bytes wait, because a writable device would otherwise
    // fire it on every turn of the loop.
    writeNotifier_->setEnabled(!pending_.empty());
}

void QtSerialLink::FailLine() {
    // Closing before emitting means listeners find the link already closed.
    Close();
    emit lineError();
}

void QtSerialLink::CheckLineCounters() {
    if (!lineCounters_) {
        return; // the device keeps no counters
    }
    const auto now = std::chrono::steady_clock::now();
    // A reading within the interval is skipped, so polls close together cost one system call at
    // most.
    if (now - lineCountersRead_ < kLineCounterInterval) {
        return;
    }
    lineCountersRead_ = now;
    const std::optional<SerialLineCounters> counters = SerialLineCounters::Read(device_.fd());
    if (!counters) {
        return;
    }
    const SerialLineCounters::Events events = counters->EventsSince(*lineCounters_);
    lineCounters_ = counters;
    // An overflow means received bytes were lost: it closes the link and sets errOverflow_ without
    // lineError. Other line errors are reported and the link stays open.
    if (events.overflow) {
        errOverflow_ = true;
        Close();
    } else if (events.lineError) {
        emit lineError();
    }
}

void QtSerialLink::ClearErrors() {
    // Error flags stay set until ClearErrors; a later successful open resets openProblem_ but not
    // errCannotOpen_.
    errCannotOpen_ = false;
    errOverflow_ = false;
    openProblem_ = SerialOpenProblem();
}

std::string QtSerialLink::devicePath() const {
    return devicePath_;
}

std::int32_t QtSerialLink::baudRate() const {
    return device_.baud();
}

void QtSerialLink::FailOpen(const SerialOpenProblem& problem) {
    openProblem_ = problem;
    errCannotOpen_ = true;
    // device_.Open already closed the device on failure, so this Close only clears the link's
    // buffers and notifiers.
    Close();
}
