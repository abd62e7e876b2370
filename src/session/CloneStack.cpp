// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloneStack.h"

#include "model/clsRig_Master.h"

// Fields are built in their declaration order: the sequence uses the port and the checks, and the
// poll uses the port and the sequence, so that field order in the header must hold.
CloneStack::CloneStack(clsRig_Master& master, ISerialLink& link, const ITickSource& clock)
    : link_(link), port_(link, clock), checks_(master),
      sequence_(port_, master.Radio(), checks_, clock), poll_(port_, sequence_) {
    port_.Reset();
}

CloneStack::~CloneStack() {
    port_.setcomOpen(false);
}
