// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/clsZazProfileIO.h"
#include "session/CloneStack.h"

#include <QObject>

#include <functional>
#include <string>

class clsRig_Master;

// The invisible serial port form: the clone stack (the cloning cable's port with its frame
// driver, the clone sequence engine, and the 50 ms poll that drives a clone while one runs) and
// the settings profile object. It lives from start-up to the end of the program; the main
// window reaches the clone objects through it.
class frmCom : public QObject {
    Q_OBJECT
public:
    explicit frmCom(clsRig_Master& master, QObject* parent = nullptr);
    ~frmCom() override;

    CloneStack& stack() { return stack_; }
    QtSerialLink& link() { return stack_.link(); }
    const QtSerialLink& link() const { return stack_.link(); }
    ClonePort& port() { return stack_.port(); }
    clsZazKln3Sequence& sequence() { return stack_.sequence(); }
    ClonePump& pump() { return stack_.pump(); }
    clsZazProfileIO& profile() { return profile_; }

    // Points the profile object at its file; section "Tessarn".
    void setProfilePath(const std::string& fullPath);
    // Closes the port; port 1, 9600 baud, error flags cleared.
    void Reset() { port().Reset(); }
    // Closes the port and stops the poll, then has the profile saved by the saver given
    // (the main window's saveData). False when the profile could not be written.
    bool AllOver(const std::function<bool(clsZazProfileIO&)>& saveData);

private:
    CloneStack stack_;
    clsZazProfileIO profile_;
};
