// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clone/frmCom.h"

#include "app/AppStartup.h"
#include "model/clsRig_Master.h"

frmCom::frmCom(clsRig_Master& master, QObject* parent)
    : QObject(parent), stack_(master, link_, clock_), pump_(link_, stack_.poll()),
      operationPump_(pump_) {
    setObjectName(QStringLiteral("frmCom"));
}

frmCom::~frmCom() = default;

void frmCom::setProfilePath(const std::string& fullPath) {
    AppStartup::PrepareProfile(profile_, fullPath);
}

bool frmCom::AllOver(const std::function<bool(clsZazProfileIO&)>& saveData) {
    pump().stop();
    port().setcomOpen(false);
    return saveData ? saveData(profile_) : true;
}
