// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

// The loop a clone operation runs on. While Run runs, the pump ticks the clone's ClonePoll
// (every ClonePoll::kIntervalMs and, in the program, at once whenever bytes arrive) and calls
// afterTick after every tick; Quit, called from afterTick or from anything the loop delivers
// meanwhile (the user's stop, a failure report), ends Run after the tick under way.
//
// The programs run it on Qt's event loop (platform/EventLoopClonePump); tests step one with a
// fake clock, so that a whole clone takes milliseconds.
class IClonePump {
public:
    virtual ~IClonePump() = default;

    virtual void Run(const std::function<void()>& afterTick) = 0;
    virtual void Quit() = 0;
};
