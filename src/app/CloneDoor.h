// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class CloneService;
class ClonePort;
class ClonePump;
class SerialPortMap;
class TessarnDocument;
class clsZazKln3Sequence;

// The clone machinery of a front end, assembled in one place for the window and the command
// line alike: the cloning cable's serial link, the steady clock, the clone stack over them (the
// port with its frame driver, the clone sequence engine and its poll), the 50 ms poll with the
// pump the clone service runs each operation on, and the clone service itself. A front end
// clones through service() and chooses ports through portMap(); the parts below are reached
// only by tests.
class CloneDoor {
public:
    explicit CloneDoor(TessarnDocument& document);
    ~CloneDoor();
    CloneDoor(const CloneDoor&) = delete;
    CloneDoor& operator=(const CloneDoor&) = delete;

    CloneService& service();
    // The serial devices behind the port numbers.
    SerialPortMap& portMap();
    const SerialPortMap& portMap() const;
    // How long a write waits for the radio's result after its last packet.
    void setWriteResultWait(std::int32_t ms);
    // Closes the port: port 1, 9600 baud, error flags cleared.
    void Reset();
    // Stops the poll and closes the port (the program is ending).
    void Close();

    // How the open port and the clone's thread were set up, in words: the device and whether
    // it took low latency; the scheduling the clone's thread got.
    std::string PortSetupText() const;
    std::string SchedulingText() const;

    // The parts, for tests.
    ClonePort& port();
    const clsZazKln3Sequence& sequence() const;
    ClonePump& pump();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
