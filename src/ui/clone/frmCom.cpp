// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clone/frmCom.h"

#include "app/AppStartup.h"
#include "platform/SerialPortMap.h"

frmCom::frmCom(TessarnDocument& document, QObject* parent) : QObject(parent), door_(document) {
    setObjectName(QStringLiteral("frmCom"));
}

frmCom::~frmCom() = default;

void frmCom::setProfilePath(const std::string& fullPath) {
    AppStartup::PrepareProfile(profile_, fullPath);
}

// The door is closed before saveData runs. Without a callback, nothing is saved and the result is
// true.
bool frmCom::AllOver(const std::function<bool(clsZazProfileIO&)>& saveData) {
    door_.Close();
    return saveData ? saveData(profile_) : true;
}

// The choice belongs to the door's port map and is returned by reference, so changes to it reach
// that map.
SerialPortChoice& frmCom::portChoice() {
    return door_.portMap().choice();
}

void frmCom::setDevicePath(std::int16_t number, const std::string& path) {
    door_.portMap().setDevicePath(number, path);
}
