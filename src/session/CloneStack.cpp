// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/CloneStack.h"

#include "model/clsRig_Master.h"

CloneStack::CloneStack(clsRig_Master& master)
    : port_(link_, clock_), checks_(master), sequence_(port_, master.Radio(), checks_, clock_),
      pump_(link_, port_, sequence_) {
    port_.Reset();
}

CloneStack::~CloneStack() {
    pump_.stop();
    port_.setcomOpen(false);
}
