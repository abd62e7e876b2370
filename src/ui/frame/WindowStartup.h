// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/BandPlanOptions.h"

#include <QLockFile>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IUserDialogs;
class TessarnDocument;
class clsRig_Master;
class frmCom;
class frmMain;
class frmSetup;

// The desktop program's entry procedure: one instance per user, the shared start-up path
// (model tables, radio identity, band plan from the profile, factory image), the serial port
// form (whose poll runs only while a clone runs), the main window loaded from the profile, and
// then the setup dialog or the main window. Closing the main window saves the profile.
class WindowStartup {
public:
    struct Options {
        bool setupSwitch = false;       // "/S": show the setup dialog first
        std::string profilePath;        // --profile FILE; empty: the default location
        std::string devicePath;         // --port DEVICE: port 1 is that device
        bool serviceAdjustMode = false; // --service-adjust-mode: shows "Go Adjust Mode"
        std::string openPath;           // FILE.kln: opened at start-up
        BandPlanOptions bandPlan;
    };
    // The options of the command line, or nothing (with the reason in error) when they are bad.
    static std::optional<Options> ParseArguments(const std::vector<std::string>& arguments,
                                                 std::string& error);
    static const char* Usage();

    // The lock that keeps a second instance out lives in lockFolder (the user's runtime
    // folder when empty); the help file and the default profile in programFolder.
    WindowStartup(IUserDialogs& dialogs, Options options, std::string programFolder,
                  std::string lockFolder = {});
    ~WindowStartup();
    WindowStartup(const WindowStartup&) = delete;
    WindowStartup& operator=(const WindowStartup&) = delete;

    // Runs the entry procedure. False when another instance is running (after telling the
    // user); nothing else has been created then.
    [[nodiscard]] bool Run();

    clsRig_Master& master() { return *master_; }
    TessarnDocument& document() { return *document_; }
    frmCom& com() { return *com_; }
    frmMain& window() { return *window_; }
    // The initial setup dialog when start-up showed it (it stays until the program ends).
    frmSetup* setupDialog() { return setup_.get(); }
    const std::string& ProfilePath() const { return profilePath_; }

private:
    bool TakeInstanceLock();
    // The setup dialog when the command line or an unknown radio version asks for it; false
    // when the main window is to be shown at once.
    bool ShowSetupDialog();
    void WarnOfUnusableProfile();
    void ShowMainWindow();
    void OpenFileOfCommandLine();

    IUserDialogs& dialogs_;
    Options options_;
    std::string programFolder_;
    std::string profilePath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<clsRig_Master> master_;
    std::unique_ptr<TessarnDocument> document_;
    std::unique_ptr<frmCom> com_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<frmSetup> setup_;
};
