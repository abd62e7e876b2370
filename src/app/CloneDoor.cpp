// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CloneDoor.h"

#include "document/TessarnDocument.h"
#include "platform/ClonePump.h"
#include "platform/EventLoopClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"
#include "session/CloneService.h"
#include "session/CloneStack.h"

// Members are built in declaration order, and each constructor takes the ones above it: link and
// clock go into stack, stack's poll into pump, pump into operationPump, and stack and
// operationPump into service. Moving a field higher would hand a constructor an object not yet
// built.
struct CloneDoor::Parts {
    explicit Parts(TessarnDocument& document)
        : stack(document.Master(), link, clock), pump(link, stack.poll()), operationPump(pump),
          service(document, stack, operationPump) {}

    QtSerialLink link;
    SteadyTickSource clock;
    CloneStack stack;
    ClonePump pump;
    EventLoopClonePump operationPump;
    CloneService service;
};

// The destructor is defaulted here, where Parts is a complete type, because unique_ptr must see
// the full type to delete it.
CloneDoor::CloneDoor(TessarnDocument& document) : parts_(std::make_unique<Parts>(document)) {}

CloneDoor::~CloneDoor() = default;

CloneService& CloneDoor::service() {
    return parts_->service;
}

SerialPortMap& CloneDoor::portMap() {
    return parts_->link.portMap();
}

const SerialPortMap& CloneDoor::portMap() const {
    return parts_->link.portMap();
}

void CloneDoor::setWriteResultWait(std::int32_t ms) {
    parts_->stack.sequence().setWriteResultWait(ms);
}

void CloneDoor::Reset() {
    parts_->stack.port().Reset();
}

void CloneDoor::Close() {
    // The poll is stopped before the port is marked closed, so no poll tick runs against a closed
    // port.
    parts_->pump.stop();
    parts_->stack.port().setcomOpen(false);
}

std::string CloneDoor::PortSetupText() const {
    // Gives "port ", the device path, a colon and then what the low-latency setup reports about
    // itself.
    return "port " + parts_->link.devicePath() + ": " + parts_->link.lowLatency().Describe();
}

std::string CloneDoor::SchedulingText() const {
    return parts_->pump.realtime().Describe();
}

ClonePort& CloneDoor::port() {
    return parts_->stack.port();
}

const clsZazKln3Sequence& CloneDoor::sequence() const {
    return parts_->stack.sequence();
}

ClonePump& CloneDoor::pump() {
    return parts_->pump;
}
