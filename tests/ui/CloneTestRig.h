// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ScriptedUserDialogs.h"
#include "support/SimProcess.h"

#include "app/clsZazProfileIO.h"
#include "document/TessarnDocument.h"
#include "model/clsRig_Master.h"
#include "ui/clone/CloneCommands.h"
#include "ui/clone/ICloneWindow.h"
#include "ui/clone/frmCom.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The one QApplication of a test binary, on the offscreen platform unless one is chosen. It is
// destroyed at exit, which releases the font library's memory (the leak checker sees it).
QApplication& CloneTestApp();

// Runs the event loop until done() holds or timeoutMs has passed; returns done().
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Ends every clone progress dialog still shown after ms and sets *fired, so that a clone that
// never ends fails its test instead of hanging it. The timer lives as long as context.
void ArmCloneWatchdog(QObject* context, bool* fired, int ms = 30000);

// The main window as the clone commands see it, with counters of what they asked of it.
class FakeCloneWindow : public ICloneWindow {
public:
    std::int16_t ComPortNo() const override { return comPortNo; }
    void setComPortNo(std::int16_t port) override { comPortNo = port; }
    void setBusy(bool value) override {
        busy = value;
        busySeen = busySeen || value;
    }
    void ResetRig() override { ++resetRigCount; }
    void showStatus(const std::string& text) override { statusTexts.push_back(text); }
    QWidget* widget() override { return &window; }

    QWidget window;
    std::int16_t comPortNo = 1;
    bool busy = false;
    bool busySeen = false;
    int resetRigCount = 0;
    std::vector<std::string> statusTexts;
};

// What the document told the window, as the main window would redraw from it.
class DocumentChanges : public IDocumentListener {
public:
    void DocumentChanged(const DocumentEvent& event) override { seen.push_back(event.what); }
    bool Saw(DocumentChange what) const {
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }
    std::vector<DocumentChange> seen;
};

// dravian-sim on a pseudo-terminal, stopped (SIGTERM, bounded wait, SIGKILL) when this goes.
class SimRadio {
public:
    static constexpr int kPaceBaud = 115200;

    // Starts the simulator with the arguments; false when it did not come up.
    bool Start(const std::vector<std::string>& args);
    const std::string& pty() const { return pty_; }
    pid_t pid() const { return process_.pid(); }
    // Ends the simulator and waits for it; its exit status, or nothing when it had to be killed.
    std::optional<int> Stop() { return process_.Stop(std::chrono::seconds(20)); }

private:
    SimProcess process_;
    std::string pty_;
};

// Everything a clone command needs: a master started for a radio version with a profile of its
// own in a temporary folder, the document over it, the port form, scripted dialogs, a fake window
// and the commands.
class CloneRig {
public:
    explicit CloneRig(std::int16_t version);
    ~CloneRig();

    // Starts the simulated radio with its pseudo-terminal as the device of the window's port.
    bool StartRadio(std::vector<std::string> args);

    // Fails the clone under way when it has not ended after this long, so that a fault shows
    // as a failed test instead of a hang.
    void ArmWatchdog(int ms = 30000);
    bool watchdogFired() const { return watchdogFired_; }

    std::string TempPath(const std::string& name) const;
    clsZazEeprom& image() { return master.Radio().eepImage; }

    QApplication& app = CloneTestApp(); // before any widget
    QTemporaryDir folder;
    clsRig_Master master;
    TessarnDocument document{master};
    clsZazProfileIO profile;
    std::unique_ptr<frmCom> com;
    ScriptedUserDialogs dialogs;
    FakeCloneWindow window;
    std::unique_ptr<CloneCommands> commands;
    DocumentChanges changes;
    SimRadio radio;

private:
    bool watchdogFired_ = false;
};

// The demo image as a clone read brings it into the document: the clone data file loaded,
// decoded and encoded again by a master of the demo version.
clsZazEeprom DemoImageAsRead();
// A copy of the image after the write preparation a clone write applies before sending.
clsZazEeprom PreparedForWrite(const clsZazEeprom& image, std::int16_t version);
// Loads a clone data file into an image; false when it could not be read.
bool LoadImage(const std::string& path, std::int16_t version, clsZazEeprom& image);
