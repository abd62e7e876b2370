// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClonePump.h"

#include "platform/LinuxSchedulingSystem.h"
#include "platform/QtRealtimeKit.h"
#include "platform/QtSerialLink.h"

ClonePump::ClonePump(QtSerialLink& link, ClonePoll& poll, QObject* parent)
    : QObject(parent), link_(link), poll_(poll),
      ownScheduling_(std::make_unique<LinuxSchedulingSystem>()),
      ownRealtimeKit_(std::make_unique<QtRealtimeKit>()),
      realtime_(*ownScheduling_, ownRealtimeKit_.get()) {
    Connect();
}

ClonePump::ClonePump(QtSerialLink& link, ClonePoll& poll, ISchedulingSystem& scheduling,
                     IRealtimeKit* realtimeKit, QObject* parent)
    : QObject(parent), link_(link), poll_(poll), realtime_(scheduling, realtimeKit) {
    Connect();
}

ClonePump::~ClonePump() {
    PutThreadBack();
}

void ClonePump::Connect() {
    timer_.setInterval(kIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClonePump::Tick);
    // Received bytes are worked off at once, not on the next timer tick: a write sends its next
    // packet the moment the echo of the last one is complete.
    connect(&link_, &QtSerialLink::readyRead, this, &ClonePump::Tick);
    // Queued: the fault may be raised while the driver is in the middle of writing a frame.
    connect(&link_, &QtSerialLink::lineError, this, &ClonePump::OnLineError, Qt::QueuedConnection);
    connect(&link_, &QtSerialLink::portOpened, this, &ClonePump::RaiseThread);
    connect(&link_, &QtSerialLink::portClosed, this, &ClonePump::PutThreadBack);
}

void ClonePump::start() {
    timer_.start();
}

void ClonePump::stop() {
    timer_.stop();
    PutThreadBack();
}

void ClonePump::RaiseThread() {
    static_cast<void>(slice_.Apply());
    static_cast<void>(realtime_.Raise());
}

void ClonePump::PutThreadBack() {
    realtime_.Restore();
    slice_.Restore();
}

void ClonePump::Tick() {
    if (inTick_) {
        return;
    }
    inTick_ = true;
    poll_.Tick();
    emit ticked();
    link_.WakeAfter(poll_.BytesAwaited());
    inTick_ = false;
}

void ClonePump::OnLineError() {
    poll_.LineFault();
}
