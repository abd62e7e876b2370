// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/clsZazProfileIO.h"
#include "platform/ClonePump.h"
#include "platform/EventLoopClonePump.h"
#include "platform/QtSerialLink.h"
#include "platform/SteadyTickSource.h"
#include "session/CloneStack.h"

#include <QObject>

#include <functional>
#include <string>

class clsRig_Master;

// The invisible serial port form: the cloning cable's serial link and the steady clock, the
// clone stack over them (the port with its frame driver, the clone sequence engine and its
// poll), the 50 ms poll (ClonePump) with the pump the clone service runs its operations on,
// and the settings profile object. It lives from start-up to the end of the program; the main
// window reaches the clone objects through it.
class frmCom : public QObject {
    Q_OBJECT
public:
    explicit frmCom(clsRig_Master& master, QObject* parent = nullptr);
    ~frmCom() override;

    CloneStack& stack() { return stack_; }
    QtSerialLink& link() { return link_; }
    const QtSerialLink& link() const { return link_; }
    ClonePort& port() { return stack_.port(); }
    const clsZazKln3Sequence& sequence() const { return stack_.sequence(); }
    ClonePump& pump() { return pump_; }
    IClonePump& operationPump() { return operationPump_; }
    clsZazProfileIO& profile() { return profile_; }

    // Points the profile object at its file; section "Tessarn".
    void setProfilePath(const std::string& fullPath);
    // Closes the port; port 1, 9600 baud, error flags cleared.
    void Reset() { port().Reset(); }
    // Closes the port and stops the poll, then has the profile saved by the saver given
    // (the main window's saveData). False when the profile could not be written.
    bool AllOver(const std::function<bool(clsZazProfileIO&)>& saveData);

private:
    QtSerialLink link_;
    SteadyTickSource clock_;
    CloneStack stack_;
    ClonePump pump_;
    EventLoopClonePump operationPump_;
    clsZazProfileIO profile_;
};
