// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TessarnDocument.h"

#include "clonefile/CloneFileReader.h"
#include "clonefile/CloneFileResult.h"
#include "clonefile/CloneFileWriter.h"
#include "model/clsRig_Master.h"

namespace {

// History label of the undo step that ApplyRead pushes.
constexpr const char* kReadLabel = "Read";

} // namespace

// This constructor owns its master; the other only borrows one, which must outlive the document.
TessarnDocument::TessarnDocument()
    : ownMaster_(std::make_unique<clsRig_Master>()), master_(*ownMaster_) {}

TessarnDocument::TessarnDocument(clsRig_Master& master) : master_(master) {}

TessarnDocument::~TessarnDocument() = default;

clsZazEeprom& TessarnDocument::Image() {
    return master_.Radio().eepImage;
}

// Decodes the image into the records, then lets them settle; used wherever the image was replaced
// as a whole.
void TessarnDocument::Reconcile() {
    master_.ReadFromEep();
    master_.SettleRecords();
}

// Every image kept for putting back was one the records agreed with, so decoding it is enough.
void TessarnDocument::RestoreImage(const clsZazEeprom& image) {
    Image().CopyFrom(image);
    master_.ReadFromEep();
}

// Every kind but Saved marks everything as changed, with an empty list of changes.
void TessarnDocument::Notify(DocumentChange what) {
    if (listener_ != nullptr)
        listener_->DocumentChanged({what, what != DocumentChange::Saved, {}});
}

// Used where the image from before the change is known; the event lists only what differs from it
// and from its bank table.
void TessarnDocument::Notify(DocumentChange what, const clsZazEeprom& before,
                             const BankTable& banksBefore) {
    if (listener_ != nullptr)
        listener_->DocumentChanged(
            {what, false, ImageChanges::Between(before, banksBefore, master_)});
}

void TessarnDocument::New() {
    master_.init_Reload();
    fileName_.clear();
    history_.Clear();
    Notify(DocumentChange::Replaced);
}

std::int16_t TessarnDocument::Load(const std::string& path) {
    return LoadWith([this, &path] { return master_.FileLoad(path); }, path);
}

std::int16_t TessarnDocument::LoadText(std::string_view text, const std::string& name) {
    return LoadWith(
        [this, text] {
            clsZazRadio& radio = master_.Radio();
            return ParseCloneFile(text, radio.eepImage, radio.RadioNameM(), radio.eepInitial);
        },
        name);
}

std::int16_t TessarnDocument::LoadWith(const std::function<std::int16_t()>& parse,
                                       const std::string& name) {
    // The records are written into the image first, so the copy in before holds the current edits,
    // and a failed parse puts them back.
    master_.WriteToEep();
    clsZazEeprom before;
    before.CopyFrom(Image());
    // The reader writes into the image as it goes, so a failure leaves part of a file there.
    const std::int16_t code = parse();
    if (code != CloneFileResult::kOk) {
        RestoreImage(before);
        return code;
    }
    // Only a successful parse clears the edited flag, takes the name and empties the undo history.
    Reconcile();
    master_.Radio().setEditOn(false);
    fileName_ = name;
    history_.Clear();
    Notify(DocumentChange::Replaced);
    return code;
}

std::string TessarnDocument::CloneFileText() {
    master_.WriteToEep();
    return FormatCloneFile(master_.Radio());
}

const std::string& TessarnDocument::SaveFailureReason() const {
    return master_.FileSaveReason();
}

// The records are written to the image first, so the file holds the current state; on failure
// nothing else changes, and SaveFailureReason gives the reason.
std::int16_t TessarnDocument::Save(const std::string& path) {
    master_.WriteToEep();
    const std::int16_t code = master_.FileSave(path);
    if (code != CloneFileResult::kOk)
        return code;
    master_.Radio().setEditOn(false);
    history_.MarkSaved();
    fileName_ = path;
    Notify(DocumentChange::Saved);
    return code;
}

void TessarnDocument::RebuildRecords() {
    master_.Reset();
    Reconcile();
    Notify(DocumentChange::BandPlan);
}

bool TessarnDocument::Edited() {
    return master_.Radio().EditOn();
}

void TessarnDocument::setEdited(bool on) {
    // Turning the flag on forgets which history step was saved, so undoing back to it cannot clear
    // the flag; turning it off marks the current step as saved.
    if (on)
        history_.ForgetSaved();
    else
        history_.MarkSaved();
    master_.Radio().setEditOn(on);
}

bool TessarnDocument::Change(const std::string& label,
                             const std::function<bool(clsRig_Master&)>& edit) {
    return Change(label, ChangePlace{}, edit);
}

bool TessarnDocument::Change(const std::string& label, const ChangePlace& place,
                             const std::function<bool(clsRig_Master&)>& edit) {
    // Image and bank table are copied before the edit: an edit returning false is undone by
    // restoring the image, and one that succeeds is pushed to the history and compared with them
    // for the event.
    clsZazEeprom before;
    before.CopyFrom(Image());
    const BankTable banksBefore = master_.Banks();
    if (!edit(master_)) {
        RestoreImage(before);
        return false;
    }
    master_.SettleRecords();
    history_.Push(label, before, place);
    master_.Radio().setEditOn(true);
    Notify(DocumentChange::Edited, before, banksBefore);
    return true;
}

bool TessarnDocument::Undo() {
    return MoveInHistory(&UndoHistory::CanUndo, &UndoHistory::Undo);
}

bool TessarnDocument::Redo() {
    return MoveInHistory(&UndoHistory::CanRedo, &UndoHistory::Redo);
}

// The image of the history's step is decoded; the bank table follows it (ReadFromEep).
bool TessarnDocument::MoveInHistory(bool (UndoHistory::*can)() const,
                                    bool (UndoHistory::*move)(clsZazEeprom&)) {
    if (!(history_.*can)())
        return false;
    clsZazEeprom before;
    before.CopyFrom(Image());
    const BankTable banksBefore = master_.Banks();
    // can has already confirmed the step exists, so move's result is not needed.
    static_cast<void>((history_.*move)(Image()));
    master_.ReadFromEep();
    // The edited flag follows whether the history is back at the saved step.
    master_.Radio().setEditOn(!history_.AtSaved());
    Notify(DocumentChange::Undone, before, banksBefore);
    return true;
}

// Must come before ApplyRead or AbandonRead, which compare with and push the image and band plan
// flags kept here.
void TessarnDocument::BeginRead() {
    master_.WriteToEep();
    beforeRead_.CopyFrom(Image());
    planBeforeRead_ = BandPlanFlags::Of(master_.MatrixObj());
}

void TessarnDocument::ApplyRead(const clsZazEeprom& image) {
    // The image from before the read becomes an undo step, so Undo brings it back.
    history_.Push(kReadLabel, beforeRead_);
    Image().CopyFrom(image);
    Reconcile();
    master_.Radio().setEditOn(true);
    fileName_.clear();
    Notify(DocumentChange::Replaced);
}

// Restores only when the image differs, and notifies only when the band plan flags differ from
// those kept by BeginRead.
void TessarnDocument::AbandonRead() {
    if (!Image().IsSameAs(beforeRead_))
        RestoreImage(beforeRead_);
    if (BandPlanFlags::Of(master_.MatrixObj()) != planBeforeRead_)
        Notify(DocumentChange::BandPlan);
}

void TessarnDocument::BeginWrite() {
    master_.WriteToEep();
    beforeWrite_.CopyFrom(Image());
    planBeforeWrite_ = BandPlanFlags::Of(master_.MatrixObj());
}

// The image from BeginWrite is always restored, whatever the write did to it; listeners hear of it
// only if the band plan flags changed.
void TessarnDocument::EndWrite() {
    RestoreImage(beforeWrite_);
    if (BandPlanFlags::Of(master_.MatrixObj()) != planBeforeWrite_)
        Notify(DocumentChange::BandPlan);
}
