// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ClonePoll.h"
#include "platform/RealtimeRaise.h"
#include "platform/ShortTimeSlice.h"

#include <QObject>
#include <QTimer>

#include <memory>

class IRealtimeKit;
class ISchedulingSystem;
class QtSerialLink;

// The poll loop of cloning: every 50 ms, and at once whenever the port has received bytes, the
// clone poll ticks (the received bytes go to the frame driver, the driver runs its time-outs,
// the clone sequence takes one step, a port failure is reported once) and listeners (the clone
// service's event loop, the window) follow with ticked().
//
// After each tick the port learns how many bytes the driver awaits, so that a frame coming in
// byte by byte does not wake the loop once a byte.
//
// While the port is open (a clone runs), the thread of the loop asks for short time slices
// (ShortTimeSlice) and, where the system allows, real-time scheduling (RealtimeRaise), so that
// on a busy machine the next packet of a write leaves as soon as the echo of the last one is
// complete. Both are put back when the port closes, whatever closed it, and when the loop stops.
//
// Everything runs on the thread of the event loop; nothing here blocks. The window and the
// command-line clone verbs both drive their clone operations with it (EventLoopClonePump).
class ClonePump : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = ClonePoll::kIntervalMs;

    // The link is the one the poll's port was built on; it tells when bytes arrive and when the
    // port opens and closes. The thread is raised through the system's own calls and RealtimeKit.
    ClonePump(QtSerialLink& link, ClonePoll& poll, QObject* parent = nullptr);
    // The thread is raised through the calls given (realtimeKit may be nullptr); not owned.
    ClonePump(QtSerialLink& link, ClonePoll& poll, ISchedulingSystem& scheduling,
              IRealtimeKit* realtimeKit, QObject* parent = nullptr);
    ~ClonePump() override;

    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }

    // One poll tick. A tick asked for while one runs (from an event loop nested in an error
    // report) is skipped: the outer tick is still working off the same bytes.
    void Tick();

    // How the thread was raised the last time the port opened.
    const RealtimeRaise& realtime() const { return realtime_; }

signals:
    // After every tick.
    void ticked();

private:
    void Connect();
    void OnLineError();
    void RaiseThread();
    void PutThreadBack();

    QtSerialLink& link_;
    ClonePoll& poll_;
    QTimer timer_;
    bool inTick_ = false;
    ShortTimeSlice slice_;
    std::unique_ptr<ISchedulingSystem> ownScheduling_;
    std::unique_ptr<IRealtimeKit> ownRealtimeKit_;
    RealtimeRaise realtime_;
};
