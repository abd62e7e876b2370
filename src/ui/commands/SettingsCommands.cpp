// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/SettingsCommands.h"

// The document's header reads the master's members, so the master comes first.
#include "model/clsRig_Master.h"

#include "document/TessarnDocument.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/frmEditCommon.h"
#include "ui/dialogs/frmEditDTMF.h"

#include <QMainWindow>

SettingsCommands::SettingsCommands(ICommandWindow& window, TessarnDocument& document)
    : QObject(&window.window()), window_(window), document_(document) {}

void SettingsCommands::EditDTMF() {
    // Each dialog and its connections are made only once, so reopening never connects the OK
    // handler twice.
    if (dtmf_ == nullptr) {
        dtmf_ = new frmEditDTMF(&window_.window());
        connect(dtmf_, &QDialog::accepted, this, [this] {
            const DtmfForm form = dtmf_->CurDTMF();
            // The form is copied out of the dialog before the change, and the lambda applies it to
            // the master's DTMF object within the document's undoable step.
            Store("DTMF Autodial", [&form](clsRig_Master& m) { form.Apply(m.DTMFObj()); });
        });
        // finished follows OK and Cancel alike, so the busy flag set before open() is always
        // cleared.
        connect(dtmf_, &QDialog::finished, this, [this] { window_.setBusy(false); });
    }
    DtmfForm form;
    // The form is reloaded from the document on every open, so the dialog shows the current
    // values, not those of the last OK.
    form.Load(document_.Master().DTMFObj());
    dtmf_->setCurDTMF(form);
    window_.setBusy(true);
    dtmf_->open();
}

void SettingsCommands::EditCommon() {
    if (common_ == nullptr) {
        common_ = new frmEditCommon(&window_.window());
        connect(common_, &QDialog::accepted, this, [this] {
            const CommonSettingsForm form = common_->CurCommon();
            Store("Setting", [&form](clsRig_Master& m) { form.Apply(m.CommonObj()); });
        });
        connect(common_, &QDialog::finished, this, [this] { window_.setBusy(false); });
    }
    // The form is shaped for the band plan first and then filled from the common settings.
    CommonSettingsForm form = CommonSettingsForm::ForBandPlan(document_.Master().MatrixObj());
    form.Load(document_.Master().CommonObj());
    common_->setCurCommon(form);
    window_.setBusy(true);
    common_->open();
}

void SettingsCommands::Store(const std::string& label,
                             const std::function<void(clsRig_Master&)>& edit) {
    // The edit always reports a change, so every OK makes one undoable step even when no value
    // differs; Change's result is not needed.
    static_cast<void>(document_.Change(label, [&edit](clsRig_Master& master) {
        edit(master);
        return true;
    }));
}
