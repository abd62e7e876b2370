// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventLoopClonePump.h"

#include "platform/ClonePump.h"

#include <QEventLoop>

// The tick handler calls afterTick_ only while it is set. Run sets it only for the length of its
// event loop, so ticks that come between operations reach no operation.
EventLoopClonePump::EventLoopClonePump(ClonePump& pump) : pump_(pump) {
    ticking_ = QObject::connect(&pump_, &ClonePump::ticked, [this] {
        if (afterTick_ != nullptr) {
            (*afterTick_)();
        }
    });
}

EventLoopClonePump::~EventLoopClonePump() {
    QObject::disconnect(ticking_);
}

void EventLoopClonePump::Run(const std::function<void()>& afterTick) {
    // Only a pump that this Run started is stopped after it, so a pump the window keeps running is
    // still running when Run returns.
    const bool startedPump = !pump_.isActive();
    if (startedPump) {
        pump_.start();
    }
    QEventLoop loop;
    loop_ = &loop;
    afterTick_ = &afterTick;
    loop.exec();
    // afterTick_ points at Run's own argument, so it is cleared once the loop returns and before
    // the caller's function can go away.
    afterTick_ = nullptr;
    loop_ = nullptr;
    if (startedPump) {
        pump_.stop();
    }
}

void EventLoopClonePump::Quit() {
    // A Quit outside Run finds no loop and does nothing.
    if (loop_ != nullptr) {
        loop_->quit();
    }
}
