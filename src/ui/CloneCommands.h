// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "clone/clsZazKln3Sequence.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ClonePort;
struct PreWriteReport;
class ICloneWindow;
class IUserDialogs;
class QWidget;
class TessarnDocument;
class clsZazProfileIO;
class frmCloneProgress;
class frmCom;

// The window's clone commands: Read, Write and Information of the Clone menu and the
// information read of the initial setup. Each one asks what must be asked, starts the clone
// sequence and shows the modal progress dialog while the clone poll does the work; the document
// service keeps the document in order around it:
// - a read becomes the document only when it succeeded (the sequence reads into a scratch
//   image, so a failed read leaves the working image as it was);
// - a write always gets the document back afterwards, so its preparation for the radio never
//   reaches the document;
// - every failure is reported exactly once, after the progress dialog has closed;
// - Cancel in the progress dialog stops a read or an information request at once (nothing of
//   it reaches the document); a write or the service command, which leave the radio partly
//   written, stop only when the user confirms, and the stop is reported.
//
// It is the clone error report of the sequence and the poll; the main window's task calls
// task() after every poll tick to move the progress bar.
class CloneCommands : public QObject, public ICloneErrorReport {
    Q_OBJECT
public:
    static constexpr const char* kNoun = "transceiver";
    static constexpr const char* kModelName = "Dravian";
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

    // One poll tick of the main window: moves or closes the progress dialog.
    void task();

    // The clone error message: reported once per failure, after the progress dialog closed.
    void MsgBoxCloneErr(clsZazKln3Sequence& sequence) override;

    // The serial port choice (owned by the serial link's port map) in the profile
    // (PortChoiceProfile): loading takes the number and the device paths and leaves a port
    // that already has a device (from the command line) as it is; saving stores the device
    // paths (the window stores the number with its own settings).
    [[nodiscard]] bool saveData(clsZazProfileIO& profile) const;
    void loadData(clsZazProfileIO& profile);

    bool Running() const { return running_; }
    // Where the automatic backups of each image read and sent go (by default the user's data
    // folder); an empty folder turns them off.
    void setBackupFolder(const std::string& folder) { backupFolder_ = folder; }
    frmCloneProgress& progress() { return *progress_; }

    // The texts this part shows.
    static std::string ReadConfirmText();
    static std::string WriteConfirmText();
    // "Model : Dravian", an empty line, "Comment : " and the 16 comment characters of the
    // answer (bytes 8–23), each one outside 20–7E hex shown as a space.
    static std::string InformationText(const ByteString& ansInfo);

private:
    // Whether the radio's memory changes as the operation runs: stopping one needs consent.
    enum class Writes { No, Yes };

    // Starts the operation on the port and waits in the progress dialog until it has ended;
    // then closes the port and shows the error, if one was reported. True when the operation
    // ran to its end and no failure was reported meanwhile.
    // With failure given, the clone error message is handed back there instead of shown.
    bool RunOperation(const std::function<void(clsZazKln3Sequence&)>& start, std::int16_t port,
                      QWidget* over, Writes writes = Writes::No, std::string* failure = nullptr);
    // Cancel in the progress dialog: stops the clone under way, after asking when it writes.
    void OnCancelRequested();
    void ShowPendingError();
    // Puts the first line of an outcome on the window's live status line.
    void Announce(const std::string& outcome);
    void RunWrite(bool verify);
    [[nodiscard]] bool AcceptPreWriteCheck(const PreWriteReport& report);
    // notWritten: the channels the write left out, told with the outcome.
    void Verify(const clsZazEeprom& sent, std::size_t notWritten);
    // Keeps image among the backups; a failure is told on the status bar and changes nothing.
    void SaveBackup(const clsZazEeprom& image, const char* kind);

    TessarnDocument& document_;
    frmCom& com_;
    IUserDialogs& dialogs_;
    ICloneWindow& window_;
    std::unique_ptr<frmCloneProgress> progress_;
    std::int16_t activePort_ = 1; // the port of the command running
    std::optional<std::string> pendingError_;
    bool failureReported_ = false; // by the sequence or the pump since the operation started
    bool running_ = false;
    Writes writes_ = Writes::No; // of the command running
    bool cancelled_ = false;     // the user stopped the command running
    std::string backupFolder_;
};
