// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "document/IDocumentListener.h"
#include "document/UndoHistory.h"
#include "image/clsZazEeprom.h"
#include "model/BandPlanFlags.h"
#include "model/clsRig_Master.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class clsRig_Master;

// The open document and the one door every front end goes through to change it: the model
// master with its radio identity and working image, the file name, the edited flag and the
// undo history. Front ends never move the image to or from the records themselves.
//
// Between operations the records and the working image agree: the records are exactly what
// decoding the image gives, and encoding them gives the image. The document alone keeps this:
// a change settles the records once after its edit (one encoding and one decoding), an image
// from outside (a file, a read) is decoded and settled, and an image put back from the history
// is decoded. A failed operation returns its result code and leaves the document as it was.
class TessarnDocument {
public:
    // With a model master of its own (its own radio identity); the caller still starts it up.
    TessarnDocument();
    // On the caller's model master, which must outlive the document.
    explicit TessarnDocument(clsRig_Master& master);
    ~TessarnDocument();
    TessarnDocument(const TessarnDocument&) = delete;
    TessarnDocument& operator=(const TessarnDocument&) = delete;

    // For start-up, the views and the checks; changes go through the operations below.
    clsRig_Master& Master() { return master_; }
    const clsRig_Master& Master() const { return master_; }

    // ---- Whole documents

    // The factory image of the band plan in use; no file name, not edited, no history.
    void New();
    // Reads a clone data file. 0: it is the document (file name path, not edited, fresh
    // history). Otherwise the clone-file result code, and the document is as it was.
    [[nodiscard]] std::int16_t Load(const std::string& path);
    // The same for clone data file text held in memory (standard input); the document is then
    // called name.
    [[nodiscard]] std::int16_t LoadText(std::string_view text, const std::string& name);
    // Writes the records' image as a clone data file. 0: the file name is path and the
    // document is not edited. Otherwise the result code; file name and edited flag stay.
    [[nodiscard]] std::int16_t Save(const std::string& path);
    // Why the last save failed, in a sentence ("" after success or when nothing more is known).
    const std::string& SaveFailureReason() const;
    // The clone data file text a save would write now; the document stays as it is.
    std::string CloneFileText();
    // Fresh records decoded from the working image again, after the band plan changed; the
    // listener is told (BandPlan).
    void RebuildRecords();

    const std::string& FileName() const { return fileName_; }
    void ClearFileName() { fileName_.clear(); }
    // The edit flag: on after a change or read; off after New, Load and Save and after an undo
    // or redo that comes back to where they left the history; it turns on by itself once the
    // working image differs from what they left. setEdited(false) makes the present position
    // of the history the saved one, setEdited(true) leaves none.
    bool Edited();
    void setEdited(bool on);

    // ---- Changes and their history

    // One undoable change called label: `edit` changes the records (or the image through the
    // settings records) and returns true, after which the records are settled into the image
    // (clsRig_Master::SettleRecords), the document is edited and the listener is told which
    // rows and settings differ now. The edit itself need not encode or decode the whole image.
    // Returning false refuses the change: image and records are put back exactly, and nothing
    // is recorded.
    bool Change(const std::string& label, const std::function<bool(clsRig_Master&)>& edit);
    // The same, remembering the place of the change for LastUndonePlace.
    bool Change(const std::string& label, const ChangePlace& place,
                const std::function<bool(clsRig_Master&)>& edit);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The command an undo (redo) takes back (does again): "Delete", "Read", …; "" for none.
    std::string UndoLabel() const { return history_.UndoLabel(); }
    std::string RedoLabel() const { return history_.RedoLabel(); }
    // Put the image back byte for byte as it was before (after) that command; the document
    // is edited unless that is the saved position. False when there is nothing to undo (redo).
    bool Undo();
    bool Redo();
    // Where the change the last undo or redo took back or did again was made.
    const ChangePlace& LastUndonePlace() const { return history_.LastMovedPlace(); }

    // ---- Cloning

    // A read. BeginRead encodes the records and keeps the image and the band plan as they are;
    // then one of the two: ApplyRead makes the image the radio sent the document (decoded,
    // edited, no file name, undoable as "Read"); AbandonRead, after a read that did not
    // succeed, puts back the working image (the read's check of the radio may have touched
    // it). The band plan the read learned from the radio stays; when it changed, the listener
    // is told (BandPlan).
    void BeginRead();
    void ApplyRead(const clsZazEeprom& image);
    void AbandonRead();
    // A write, or the service command, prepares the working image for the radio. BeginWrite
    // encodes the records and keeps the image; EndWrite puts it back whatever happened, so the
    // preparation never reaches the document. The band plan the write learned from the radio
    // stays; when it changed, the listener is told (BandPlan).
    void BeginWrite();
    void EndWrite();

    // ---- Listener

    // The one listener told after each change (nullptr: none), with what the change touched:
    // everything after New, Load, a read and a new band plan; after a change, an undo and a
    // redo the rows and settings that differ (found by comparing the image and bank table
    // before and after); nothing after a save. It must outlive the document or be reset.
    void setListener(IDocumentListener* listener) { listener_ = listener; }

private:
    // Undo or Redo: the history's step, when there is one, becomes the image.
    bool MoveInHistory(bool (UndoHistory::*can)() const, bool (UndoHistory::*move)(clsZazEeprom&));
    // Decodes an image from outside into the records and settles them.
    void Reconcile();
    // The working image becomes image; the records follow it.
    void RestoreImage(const clsZazEeprom& image);
    // Load and LoadText: parse reads into the image; on failure the image is put back.
    std::int16_t LoadWith(const std::function<std::int16_t()>& parse, const std::string& name);
    clsZazEeprom& Image();
    // Everything may differ (or, for Saved, nothing did).
    void Notify(DocumentChange what);
    // What differs from the image and bank table before.
    void Notify(DocumentChange what, const clsZazEeprom& before, const BankTable& banksBefore);

    std::unique_ptr<clsRig_Master> ownMaster_;
    clsRig_Master& master_;
    std::string fileName_;
    UndoHistory history_;
    clsZazEeprom beforeRead_;
    BandPlanFlags planBeforeRead_;
    clsZazEeprom beforeWrite_;
    BandPlanFlags planBeforeWrite_;
    IDocumentListener* listener_ = nullptr;
};
