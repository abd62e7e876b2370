// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/ClonePoll.h"
#include "clone/ClonePort.h"
#include "clone/ISerialLink.h"
#include "clone/ITickSource.h"
#include "clone/clsZazKln3Sequence.h"
#include "model/RigModelChecks.h"

class clsRig_Master;

// The clone stack of one master over a serial link and a millisecond clock, assembled in the
// one order it needs: the port with its frame driver, the model's checks, the clone sequence
// over the master's radio and the poll tick that moves them. The port starts closed on port 1
// and is closed when the stack goes. The link and the clock belong to the caller: the
// program's serial device and steady clock, or a test's fakes.
class CloneStack {
public:
    CloneStack(clsRig_Master& master, ISerialLink& link, const ITickSource& clock);
    ~CloneStack();
    CloneStack(const CloneStack&) = delete;
    CloneStack& operator=(const CloneStack&) = delete;

    ISerialLink& link() { return link_; }
    const ISerialLink& link() const { return link_; }
    ClonePort& port() { return port_; }
    clsZazKln3Sequence& sequence() { return sequence_; }
    const clsZazKln3Sequence& sequence() const { return sequence_; }
    ClonePoll& poll() { return poll_; }

private:
    ISerialLink& link_;
    ClonePort port_;
    RigModelChecks checks_;
    clsZazKln3Sequence sequence_;
    ClonePoll poll_;
};
