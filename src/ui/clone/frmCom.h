// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/CloneDoor.h"
#include "app/clsZazProfileIO.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>

class SerialPortChoice;
class TessarnDocument;

// The invisible serial port form: the window's door to cloning (CloneDoor: the clone service
// over the cloning cable's port) and the settings profile object. It lives from start-up to
// the end of the program; the main window reaches the clone service and the port map through
// it.
class frmCom : public QObject {
    Q_OBJECT
public:
    explicit frmCom(TessarnDocument& document, QObject* parent = nullptr);
    ~frmCom() override;

    CloneDoor& door() { return door_; }
    SerialPortMap& portMap() { return door_.portMap(); }
    // The port the user chose (COM Port menu, profile).
    SerialPortChoice& portChoice();
    // Puts a device path behind a port number (a path given on the command line).
    void setDevicePath(std::int16_t number, const std::string& path);
    clsZazProfileIO& profile() { return profile_; }

    // Points the profile object at its file; section "Tessarn".
    void setProfilePath(const std::string& fullPath);
    // Closes the port; port 1, 9600 baud, error flags cleared.
    void Reset() { door_.Reset(); }
    // Closes the port and stops the poll, then has the profile saved by the saver given
    // (the main window's saveData). False when the profile could not be written.
    bool AllOver(const std::function<bool(clsZazProfileIO&)>& saveData);

private:
    CloneDoor door_;
    clsZazProfileIO profile_;
};
