// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ClonePoll.h"
#include "platform/ShortTimeSlice.h"

#include <QObject>
#include <QTimer>

class ClonePoll;
class QtSerialLink;

// The poll loop of cloning: every 50 ms, and at once whenever the port has received bytes, the
// clone poll ticks (the received bytes go to the frame driver, the driver runs its time-outs,
// the clone sequence takes one step, a port failure is reported once) and listeners (the clone
// service's event loop, the window) follow with ticked().
//
// After each tick the port learns how many bytes the driver awaits, so that a frame coming in
// byte by byte does not wake the loop once a byte.
//
// While it runs, its thread asks for short time slices (ShortTimeSlice), so that the next
// packet of a write leaves as soon as the echo of the last one is complete on a busy machine.
//
// Everything runs on the thread of the event loop; nothing here blocks. The window and the
// command-line clone verbs both drive their clone operations with it (EventLoopClonePump).
class ClonePump : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = ClonePoll::kIntervalMs;

    // The link is the one the poll's port was built on; it tells when bytes arrive.
    ClonePump(QtSerialLink& link, ClonePoll& poll, QObject* parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }

    // One poll tick. A tick asked for while one runs (from an event loop nested in an error
    // report) is skipped: the outer tick is still working off the same bytes.
    void Tick();

signals:
    // After every tick.
    void ticked();

private:
    void OnLineError();

    QtSerialLink& link_;
    ClonePoll& poll_;
    QTimer timer_;
    bool inTick_ = false;
    ShortTimeSlice slice_;
};
