// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/ShortTimeSlice.h"

#include <QObject>
#include <QTimer>

class ClonePort;
class ICloneErrorReport;
class QtSerialLink;
class clsZazKln3Sequence;

// The poll loop of cloning: every 50 ms, and at once whenever the port has received bytes,
// the received bytes go to the frame driver, the driver runs its time-outs, the clone sequence
// takes one step and listeners (a progress display) follow with ticked(). A port failure that
// no sequence step has reported yet is reported once through the error report, and the port
// is closed.
//
// After each tick the port learns how many bytes the driver awaits, so that a frame coming in
// byte by byte does not wake the loop once a byte.
//
// While it runs, its thread asks for short time slices (ShortTimeSlice), so that the next
// packet of a write leaves as soon as the echo of the last one is complete on a busy machine.
//
// Everything runs on the thread of the event loop; nothing here blocks. The window and the
// command-line clone verbs both drive their clone operations with it.
class ClonePump : public QObject {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 50;

    // The link is the one the port was built on; it tells when bytes arrive.
    ClonePump(QtSerialLink& link, ClonePort& port, clsZazKln3Sequence& sequence,
              QObject* parent = nullptr);

    // Not owned; nullptr reports nothing.
    void setErrorReport(ICloneErrorReport* report) { report_ = report; }

    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }

    // One poll tick. A tick asked for while one runs (from an event loop nested in an error
    // report) is skipped: the outer tick is still working off the same bytes.
    void Tick();

signals:
    // After every tick, once the sequence has taken its step.
    void ticked();

private:
    void OnLineError();

    QtSerialLink& link_;
    ClonePort& port_;
    clsZazKln3Sequence& sequence_;
    ICloneErrorReport* report_ = nullptr;
    QTimer timer_;
    bool inTick_ = false;
    ShortTimeSlice slice_;
};
