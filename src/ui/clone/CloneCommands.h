// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "session/CloneService.h"
#include "session/ICloneObserver.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

class ICloneWindow;
class IUserDialogs;
class QWidget;
class TessarnDocument;
class clsZazProfileIO;
class frmCloneProgress;
class frmCom;

// The window's clone commands: Read, Write and Information of the Clone menu and the
// information read of the initial setup. Each one asks what must be asked, has the clone
// service run the clone while the modal progress dialog follows it, and shows the outcome the
// service returns:
// - a read becomes the document only when it succeeded; the document tells the window, which
//   redraws;
// - a write always gets the document back afterwards, so its preparation for the radio never
//   reaches the document;
// - a write asks about what it would leave out or change before it starts, and again, with
//   nothing sent, when the radio that answers holds it (its own band plan finds more);
// - every failure is reported exactly once, after the progress dialog has closed;
// - Cancel in the progress dialog stops a read or an information request at once (nothing of
//   it reaches the document); a write or the service command, which leave the radio partly
//   written, stop only when the user confirms, and the stop is reported. A progress dialog
//   closed under a clone stops it too.
class CloneCommands : public QObject, private ICloneObserver {
    Q_OBJECT
public:
    static constexpr const char* kNoun = "transceiver";
    static constexpr const char* kTitle = "Tessarn";
    static constexpr const char* kInformationTitle = "Information";

    CloneCommands(TessarnDocument& document, frmCom& com, IUserDialogs& dialogs,
                  ICloneWindow& window, QObject* parent = nullptr);
    ~CloneCommands() override;
    CloneCommands(const CloneCommands&) = delete;
    CloneCommands& operator=(const CloneCommands&) = delete;

    // Clone menu entries 0, 1 and 3.
    void Read();
    void Write();
    // Clone ▸ Write and Verify: after a good write the radio is read back and every byte sent
    // compared; one outcome is shown (verified, the differences, or written but not verified),
    // and what was read back kept among the backups when it differs. The document stays as it
    // was.
    void WriteAndVerify();
    // The buttons of the question asked before a write that leaves channels out.
    static constexpr const char* kWriteAnyway = "Write anyway";
    static constexpr const char* kCancel = "Cancel";
    void Information();
    // Clone menu entry 4, a service function offered only when the program was started with
    // its service adjust option (`AdjustOn`): sends the radio into its service adjust mode.
    // The image is always restored afterwards; there is no success message.
    void GoAdjustMode();
    // The initial setup's information read on the port given, with the progress dialog
    // centred over `over`. The band plan takes over the radio's version and options, and the
    // document starts afresh from its factory image. True when it succeeded; a failure has
    // been reported.
    bool InitInfo(std::int16_t port, QWidget* over);

    // The serial port choice (owned by the serial link's port map) in the profile
    // (PortChoiceProfile): loading takes the number and the device paths and leaves a port
    // that already has a device (from the command line) as it is; saving stores the device
    // paths (the window stores the number with its own settings).
    [[nodiscard]] bool saveData(clsZazProfileIO& profile) const;
    void loadData(clsZazProfileIO& profile);

    bool Running() const { return service_.Running(); }
    // Where the automatic backups of each image read and sent go (by default the user's data
    // folder); an empty folder turns them off.
    void setBackupFolder(const std::string& folder) { service_.setBackupFolder(folder); }
    frmCloneProgress& progress() { return *progress_; }

    // The texts this part shows.
    static std::string ReadConfirmText();
    static std::string WriteConfirmText();

signals:
    // A clone has begun to talk to the radio (true) or has ended (false).
    void runningChanged(bool running);

private:
    void RunWrite(bool verify);
    [[nodiscard]] bool AcceptPreWriteCheck(const PreWriteReport& report);
    // Points the service at the port and the progress dialog over the widget given.
    void Prepare(std::int16_t port, QWidget* over);
    // Tells the outcome; title: that of a success message.
    void Show(const CloneService::Outcome& outcome, const char* title = kTitle);
    // Puts the first line of an outcome on the window's live status line.
    void Announce(const std::string& outcome);
    // Cancel in the progress dialog: asks the service to stop the clone under way.
    void OnCancelRequested();

    void CloneBegun(const std::string& caption) override;
    void CloneProgressed(const CloneProgressStep& step) override;
    void CloneEnded() override;
    bool StopWanted() override { return dialogClosed_; }
    bool ConfirmStop(const std::string& question) override;
    void BackupNotSaved(const std::string& problem) override;
    void FailedOutsideOperation(const std::string& text) override;

    TessarnDocument& document_;
    frmCom& com_;
    IUserDialogs& dialogs_;
    ICloneWindow& window_;
    CloneService& service_;
    std::unique_ptr<frmCloneProgress> progress_;
    QWidget* over_ = nullptr;   // the progress dialog is centred over it
    bool shown_ = false;        // the progress dialog follows a clone
    bool dialogClosed_ = false; // ... and was closed under it
};
