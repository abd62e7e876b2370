// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmCom.h"

#include "app/AppStartup.h"
#include "model/clsRig_Master.h"

// The members are built in their declaration order, and each is handed the ones built before it:
// the port gets the link and clock, the sequence gets the port, checks and clock, the pump gets
// all three.
frmCom::frmCom(clsRig_Master& master, QObject* parent)
    : QObject(parent), port_(link_, clock_), checks_(master),
      sequence_(port_, master.Radio(), checks_, clock_), pump_(link_, port_, sequence_) {
    setObjectName(QStringLiteral("frmCom"));
    port_.Reset();
}

frmCom::~frmCom() {
    pump_.stop();
    port_.setcomOpen(false);
}

void frmCom::setProfilePath(const std::string& fullPath) {
    AppStartup::PrepareProfile(profile_, fullPath);
}

// The poll stops before the port closes. With no saver given, nothing is written and the result is
// true.
bool frmCom::AllOver(const std::function<bool(clsZazProfileIO&)>& saveData) {
    pump_.stop();
    port_.setcomOpen(false);
    return saveData ? saveData(profile_) : true;
}
