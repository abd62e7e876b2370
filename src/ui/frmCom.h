// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/clsZazProfileIO.h"
#include "clone/ClonePort.h"
#include "clone/clsZazKln3Sequence.h"
#include "model/RigModelChecks.h"
#include "platform/ClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"

#include <QObject>

#include <functional>
#include <string>

class clsRig_Master;

// The invisible serial port form: the cloning cable's port with its frame driver, the clone
// sequence engine, the 50 ms poll (`timSolid`, the ClonePump) and the settings profile object.
// It lives from start-up to the end of the program; the main window reaches the clone objects
// through it.
class frmCom : public QObject {
    Q_OBJECT
public:
    explicit frmCom(clsRig_Master& master, QObject* parent = nullptr);
    ~frmCom() override;

    QtSerialLink& link() { return link_; }
    const QtSerialLink& link() const { return link_; }
    ClonePort& port() { return port_; }
    clsZazKln3Sequence& sequence() { return sequence_; }
    ClonePump& pump() { return pump_; }
    clsZazProfileIO& profile() { return profile_; }

    // Points the profile object at its file; section "Tessarn".
    void setProfilePath(const std::string& fullPath);
    // Closes the port; port 1, 9600 baud, error flags cleared.
    void Reset() { port_.Reset(); }
    // Starts the 50 ms poll.
    void enablePoll() { pump_.start(); }
    // Closes the port and stops the poll, then has the profile saved by the saver given
    // (the main window's saveData). False when the profile could not be written.
    bool AllOver(const std::function<bool(clsZazProfileIO&)>& saveData);

private:
    QtSerialLink link_;
    SteadyTickSource clock_;
    ClonePort port_;
    RigModelChecks checks_;
    clsZazKln3Sequence sequence_;
    ClonePump pump_;
    clsZazProfileIO profile_;
};
