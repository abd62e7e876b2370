// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/IClonePump.h"

#include <QMetaObject>

#include <functional>

class ClonePump;
class QEventLoop;

// The clone pump of the programs: a clone operation runs on Qt's event loop, moved on by the
// ClonePump's ticks (its 50 ms timer and the link's arrivals). Run waits in an event loop of
// its own while the operation runs, as a modal dialog does, so the window keeps drawing and
// answering (the progress dialog's Cancel among it) and the command line its signals. The
// ClonePump is started for the operation unless it runs already (the window keeps it running),
// and stopped again after it. Made before the other listeners of the ClonePump, the operation
// learns of each tick first.
class EventLoopClonePump : public IClonePump {
public:
    explicit EventLoopClonePump(ClonePump& pump);
    ~EventLoopClonePump() override;
    EventLoopClonePump(const EventLoopClonePump&) = delete;
    EventLoopClonePump& operator=(const EventLoopClonePump&) = delete;

    void Run(const std::function<void()>& afterTick) override;
    void Quit() override;

private:
    ClonePump& pump_;
    QMetaObject::Connection ticking_;
    QEventLoop* loop_ = nullptr;                       // of the operation running
    const std::function<void()>* afterTick_ = nullptr; // ... and what follows its ticks
};
