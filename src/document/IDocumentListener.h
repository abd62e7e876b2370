// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ImageChanges.h"

// What happened to the open document.
enum class DocumentChange {
    Replaced, // New, a loaded file or a finished clone read: everything may differ
    Edited,   // one change: the records were decoded again
    Undone,   // one undo or redo: the records were decoded again (LastUndonePlace says where)
    Saved,    // written to a file: file name and edited flag changed, contents did not
    BandPlan  // the band plan changed: the same image, its channels judged anew
};

// One change of the document and what it touched, so that a view redraws exactly that.
struct DocumentEvent {
    DocumentChange what = DocumentChange::Replaced;
    // Every channel and setting may differ (a new image or band plan); `changes` is then empty.
    bool everything = false;
    // Otherwise the rows and settings that differ from before the change (none for a save).
    ImageChanges changes;

    // Whether anything on show may look different now.
    bool ChangedAnything() const { return everything || !changes.empty(); }
};

// Told by the document service after every change it made; the main window redraws from it.
class IDocumentListener {
public:
    virtual ~IDocumentListener() = default;
    virtual void DocumentChanged(const DocumentEvent& event) = 0;
};
