// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"
#include "clone/CloneOutcomeText.h"
#include "clone/clsZazKln3Sequence.h"
#include "compare/PreWriteCheck.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class CloneStack;
class IClonePump;
class ICloneObserver;
class TessarnDocument;
class clsZazEeprom;

// The clone commands of the window and the command line, run over one clone stack: the model
// information, the initial setup's information, read, write, write and verify, and the service
// command. Each command resets the sequence onto the chosen port, starts it, has the pump tick
// it until it has ended (the service is told after every tick), closes the port and returns the
// outcome with the text the user is told. Around it the document service keeps the document
// in order:
// - a read fills the sequence's own image; that image becomes the document (ApplyRead) only
//   when the read succeeded, kept among the backups first as the radio sent it; otherwise the
//   document puts back what the read's check of the radio touched (AbandonRead);
// - a write, and the service command, always get the document back (EndWrite), so the
//   preparation for the radio never reaches the document;
// - a write that is verified reads the radio back into the sequence's image and compares it
//   with the image sent; the document is never touched by it, whatever its outcome;
// - a write sends nothing that the user has not accepted: once the radio has answered, the
//   pre-write check runs again on the image prepared for it, by its own band plan (which the
//   band plan of the document takes over, as a read does), and whatever it finds beyond what
//   was accepted holds the write before its first frame of data (Held).
// A failure is kept once (the first reported) as the clone error message. Progress, stopping
// and the notes go through the observer.
class CloneService : private ICloneErrorReport, private IWriteGate {
public:
    enum class Result {
        Done,               // text: the success message, if there is one
        Failed,             // text: the clone error message
        Stopped,            // the user stopped it; text: what that left behind, if anything
        Refused,            // not run at all (the service command without its option)
        VerifyFailed,       // written; the radio holds something else; text: the differences
        NotVerified,        // written; the read back failed; text: with the read's failure
        NotVerifiedStopped, // written; the user stopped the read back
        Held,               // nothing sent: the radio that answered leaves out or changes
                            // more than was accepted; text: the question, findings: the report
    };
    struct Outcome {
        Result result = Result::Done;
        std::string text;        // lines separated by CR LF; "" when there is nothing to tell
        std::string note;        // one line for the status line when there is no text to show
        PreWriteReport findings; // Held: what a write to that radio leaves out or changes
        Outcome() = default;
        Outcome(Result result_, std::string text_, std::string note_ = {})
            : result(result_), text(std::move(text_)), note(std::move(note_)) {}
        bool ok() const { return result == Result::Done; }
    };
    // What the user has accepted of the pre-write check before a write.
    enum class Accepted {
        Shown,    // the findings of the report shown, no more
        Anything, // whatever the radio's own band plan leaves out or changes (--allow-dropped)
    };

    static constexpr const char* kModelName = "Dravian";

    // The pump runs the operations' ticks; it must tick the stack's poll.
    CloneService(TessarnDocument& document, CloneStack& stack, IClonePump& pump);
    ~CloneService() override;
    CloneService(const CloneService&) = delete;
    CloneService& operator=(const CloneService&) = delete;

    // Not owned; must be set before any command runs.
    void setObserver(ICloneObserver* observer) { observer_ = observer; }
    // Where the automatic backups go; an empty folder turns them off.
    void setBackupFolder(const std::string& folder) { backupFolder_ = folder; }
    // Put before every line of the differences of a failed verify.
    void setDifferenceIndent(const std::string& indent) { differenceIndent_ = indent; }
    // The port the next commands open: its number, and a device path that replaces it when
    // not empty.
    void setPort(std::int16_t number, const std::string& devicePath = "");

    // The model information; on success the text shows model and comment.
    Outcome Information();
    // The initial setup's information: the band plan takes over the radio's version and
    // options, and the document starts afresh from its factory image.
    Outcome InitInfo();
    // The radio's image becomes the document (unsaved, without a file name).
    Outcome Read();
    // What a write would leave out or change, to be asked about before Write: judged by the
    // band plan of the document, the radio's as far as it is known.
    PreWriteReport CheckWrite() const;
    // Sends the document, unless the radio that answers holds it (Held): a write is held when
    // the check, run again on the image prepared for that radio, finds more than `shown` (with
    // Accepted::Shown). Writing again with the held findings as shown sends it. The success
    // message counts the channels not written in the image sent. With verify the radio is read
    // back and every byte sent compared.
    Outcome Write(const PreWriteReport& shown, Accepted accepted, bool verify);
    // Sends the radio into its service adjust mode; refused unless the master's AdjustOn. The
    // sequence's service mode is unlocked for this command only.
    bool ServiceAllowed() const;
    Outcome Service();

    // The user asks to stop the operation under way (after ConfirmStop when it writes).
    void RequestStop();
    bool Running() const { return running_; }
    // Whether the last write had begun to send the image to the radio.
    bool WriteStarted() const;
    // What a stopped or failed write left: the radio partly written, or nothing sent.
    std::string WriteLeftText() const;
    // The radio's model-information answer of the last operation.
    const ByteString& ansInfo() const;

    // "Model : Dravian", an empty line, "Comment : " and the 16 comment characters of the
    // answer (bytes 8–23), each one outside 20–7E hex shown as a space.
    static std::string InformationText(const ByteString& ansInfo);

private:
    // Whether the radio's memory changes as the operation runs: stopping one needs consent.
    enum class Writes { No, Yes };

    // Runs one operation to its end; Done, Failed or Stopped.
    Outcome Run(const std::string& caption, Writes writes,
                const std::function<void(clsZazKln3Sequence&)>& start);
    void OnTick();
    void Stop();
    void ResetOntoPort();
    bool WriteMayStart(const clsZazEeprom& prepared) override;
    static Outcome HeldOutcome(const PreWriteReport& found, const PreWriteReport& shown);
    CloneOutcomeText::NotWritten LeftOut(const clsZazEeprom& sent,
                                         const BandPlanFlags& checked) const;
    Outcome Written(const clsZazEeprom& sent, const CloneOutcomeText::NotWritten& left);
    Outcome Verify(const clsZazEeprom& sent, const CloneOutcomeText::NotWritten& left);
    void SaveBackup(const clsZazEeprom& image, const char* kind);
    void MsgBoxCloneErr(clsZazKln3Sequence& sequence) override;

    TessarnDocument& document_;
    CloneStack& stack_;
    IClonePump& pump_;
    ICloneObserver* observer_ = nullptr;
    std::string backupFolder_;
    std::string differenceIndent_;
    std::int16_t portNumber_ = 1;
    std::string devicePath_;
    bool running_ = false;
    bool pumping_ = false; // the pump runs the operation's ticks
    Writes writes_ = Writes::No;
    bool stopped_ = false;
    bool failed_ = false;
    std::string failure_;
    // The write under way: what the user accepted, and what holds it.
    const PreWriteReport* shown_ = nullptr;
    Accepted accepted_ = Accepted::Shown;
    std::optional<PreWriteReport> held_;
};
