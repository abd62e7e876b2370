// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "model/RigModelChecks.h"
#include "platform/ClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"

class clsRig_Master;

// The clone stack of one master, assembled in the one order it needs: the serial link, the
// millisecond clock, the port with its frame driver, the model's checks, the clone sequence
// over the master's radio and the 50 ms poll that drives it. The port starts closed on port 1;
// going, the stack stops the poll and closes the port.
class CloneStack {
public:
    explicit CloneStack(clsRig_Master& master);
    ~CloneStack();
    CloneStack(const CloneStack&) = delete;
    CloneStack& operator=(const CloneStack&) = delete;

    QtSerialLink& link() { return link_; }
    const QtSerialLink& link() const { return link_; }
    ClonePort& port() { return port_; }
    clsZazKln3Sequence& sequence() { return sequence_; }
    ClonePump& pump() { return pump_; }

private:
    QtSerialLink link_;
    SteadyTickSource clock_;
    ClonePort port_;
    RigModelChecks checks_;
    clsZazKln3Sequence sequence_;
    ClonePump pump_;
};
