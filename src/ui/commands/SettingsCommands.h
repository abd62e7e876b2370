// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <functional>
#include <string>

class ICommandWindow;
class TessarnDocument;
class clsRig_Master;
class frmEditCommon;
class frmEditDTMF;

// View ▸ DTMF Autodial and View ▸ Common Setting: opens the dialog over a form loaded from the
// document and, on OK, stores the edited form into the document as one undoable change
// ("Setting", "DTMF Autodial"). The dialogs are made on first use and kept.
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(ICommandWindow& window, TessarnDocument& document);

    void EditDTMF();
    void EditCommon();

private:
    // Runs the edit as one change of the document (which the window redraws from).
    void Store(const std::string& label, const std::function<void(clsRig_Master&)>& edit);

    ICommandWindow& window_;
    TessarnDocument& document_;
    frmEditCommon* common_ = nullptr;
    frmEditDTMF* dtmf_ = nullptr;
};
