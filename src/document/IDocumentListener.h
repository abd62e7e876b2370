// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What happened to the open document.
enum class DocumentChange {
    Replaced, // New, a loaded file or a finished clone read: everything may differ
    Edited,   // one change: the records were decoded again
    Undone,   // one undo or redo: the records were decoded again (LastUndonePlace says where)
    Saved,    // written to a file: file name and edited flag changed, contents did not
    BandPlan  // the radio's band plan was learned: the same image, its channels judged anew
};

// Told by the document service after every change it made; the main window redraws from it.
class IDocumentListener {
public:
    virtual ~IDocumentListener() = default;
    virtual void DocumentChanged(DocumentChange what) = 0;
};
