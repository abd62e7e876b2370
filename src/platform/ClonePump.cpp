// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClonePump.h"

#include "platform/QtSerialLink.h"

ClonePump::ClonePump(QtSerialLink& link, ClonePoll& poll, QObject* parent)
    : QObject(parent), link_(link), poll_(poll) {
    timer_.setInterval(kIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClonePump::Tick);
    // Received bytes are worked off at once, not on the next timer tick: a write sends its next
    // packet the moment the echo of the last one is complete.
    connect(&link, &QtSerialLink::readyRead, this, &ClonePump::Tick);
    // Queued: the fault may be raised while the driver is in the middle of writing a frame.
    connect(&link, &QtSerialLink::lineError, this, &ClonePump::OnLineError, Qt::QueuedConnection);
}

void ClonePump::start() {
    static_cast<void>(slice_.Apply());
    timer_.start();
}

void ClonePump::stop() {
    timer_.stop();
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
