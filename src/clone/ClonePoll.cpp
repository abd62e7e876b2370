// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/ClonePoll.h"

#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"

void ClonePoll::Tick() {
    // The port runs first, so the bytes received and the driver's time-outs are already applied
    // when the sequence takes its step.
    port_.Poll();
    sequence_.task();
    if (port_.totalError() && report_ != nullptr) {
        report_->MsgBoxCloneErr(sequence_);
    }
    // The error is reported before the port is closed. Closing resets the frame driver, which ends
    // the driver's part of totalError.
    if (port_.totalError() && port_.comOpen()) {
        port_.setcomOpen(false);
    }
}

std::size_t ClonePoll::BytesAwaited() const {
    return port_.driver().BytesAwaited();
}

void ClonePoll::LineFault() {
    port_.driver().ClearRxBuffer();
}
