#pragma once
#include <QObject>

#include <functional>
#include <string>

class clsRig_Master;
class frmEditCommon;
class frmEditDTMF;
class frmMain;

// View ▸ DTMF Autodial and View ▸ Common Setting: opens the dialog over a form loaded from the
// document and, on OK, stores the edited form into the document as one change. The dialogs are
// made on first use and kept.
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(frmMain& window, clsRig_Master& master);

    void EditDTMF();
    void EditCommon();

private:
    // Runs the edit on the document and refreshes the window's title.
    void Store(const std::string& label, const std::function<void(clsRig_Master&)>& edit);

    frmMain& window_;
    clsRig_Master& master_;
    frmEditCommon* common_ = nullptr;
    frmEditDTMF* dtmf_ = nullptr;
};
