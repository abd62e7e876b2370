// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ChannelRows.h"
#include "channel/clsRig_Ch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsRig_Master;

// The Edit menu's commands on one row or on a selection of rows of a channel list: which are
// enabled, and what each does to the model master's records. Each changing command is one call
// on the master that returns whether it changed anything; it runs inside
// TessarnDocument::Change, which makes it one undoable change and settles records and image
// once afterwards. A command changes the records (and at most the image of the rows it
// stores); it never encodes or decodes the whole image itself.
//
// The object holds the clipboard: the copied rows' channels in order (one row is a clipboard of
// one). It outlives any document loaded into the master (the master itself must outlive the
// clipboard's use).
class EditCommands {
public:
    // Menu entry numbers of the Edit menu.
    enum Entry : int {
        kEditMemory = 0,
        kCopy = 2,
        kPaste = 3,
        kClear = 5,
        kDelete = 6,
        kInsert = 7,
    };

    static constexpr const char* kMsgAllUsed = "All channels are used.\r\n\r\n";
    static constexpr const char* kMsgOverwrite = "Overwite here ?";
    static constexpr const char* kMsgLastNotBlank =
        "The last CH is not blank. Cannot insert a blank channel.";

    struct Enables {
        bool editMemory = false;
        bool copy = false;
        bool paste = false;
        bool clear = false;
        bool del = false;
        bool insert = false;
        bool operator==(const Enables&) const = default;
    };

    // The entries for a selection of rows. Edit Memory and Insert work on one row; Paste fills
    // from the selection's first row down; the others act on the rows of the selection they
    // apply to.
    struct SelectionEnables {
        Enables edit;
        bool setField = false; // a selected channel is in use
        bool moveUp = false;   // see ChannelOrder
        bool moveDown = false;
        bool sort = false;
        bool removeFromBank = false; // a bank list with a selected slot in use
        bool operator==(const SelectionEnables&) const = default;
    };

    // What Paste of the clipboard's rows did.
    struct PasteOutcome {
        bool changed = false;
        std::int16_t pasted = 0;     // rows filled
        std::int16_t skipped = 0;    // rows of another kind, or a blank for a row never empty
        std::int16_t notFitting = 0; // copied rows below the end of the list, left out
    };

    // What the Edit Memory dialog is given for a row.
    struct EditSession {
        clsRig_Ch workCopy;
        std::int16_t newChNo = 0;
        bool selectChEnable = false;
    };

    // The enabled entries for the row (all disabled for a row outside the list).
    Enables EnablesAt(const clsRig_Master& master, ChannelRef at) const;
    bool IsEnabled(const clsRig_Master& master, ChannelRef at, int entry) const;

    SelectionEnables EnablesFor(const clsRig_Master& master, const ChannelRows& selection) const;

    bool HasClipboard() const { return !clipboard_.empty(); }
    std::int16_t ClipboardRows() const { return static_cast<std::int16_t>(clipboard_.size()); }

    // In a bank list the lowest memory channel not in use (500 when all are), elsewhere 0.
    static std::int16_t FirstFreeMemoryCh(const clsRig_Master& master, ChannelRef at);

    // Edit Memory, first half: the work copy for the dialog; nothing, with refusal set to the
    // warning text, when a blank bank slot has no free memory channel left.
    static std::optional<EditSession> BeginEdit(const clsRig_Master& master, ChannelRef at,
                                                std::string& refusal);
    // Edit Memory, second half: stores the dialog's accepted work copy. writeChNo is the
    // memory channel the dialog chose (used by bank lists only).
    static bool FinishEdit(clsRig_Master& master, ChannelRef at, const clsRig_Ch& edited,
                           std::int16_t writeChNo);

    // Copies the row's channel (kind and data, never its bank) into the clipboard.
    void Copy(const clsRig_Master& master, ChannelRef at);
    // The same for every row of the selection the radio has, in order; the clipboard is left
    // as it was when there is none.
    void CopyRows(const clsRig_Master& master, const ChannelRows& selection);
    // Whether Paste must ask "Overwite here ?" first (the target is in use).
    static bool PasteAsks(const clsRig_Master& master, ChannelRef at);
    // How many of the clipboard's rows would fall below the end of the list.
    std::int16_t PasteRowsNotFitting(ChannelRef at) const;
    // The rows the clipboard's rows land on when pasted from that row down, as far as the list
    // goes.
    ChannelRows PasteTargets(ChannelRef at) const;
    // Pastes the clipboard's rows from that row down, as far as the list goes.
    bool Paste(clsRig_Master& master, ChannelRef at) const;
    PasteOutcome PasteRows(clsRig_Master& master, ChannelRef at) const;
    // Empties the channel; in a bank list the memory channel holding the slot.
    static bool Clear(clsRig_Master& master, ChannelRef at);
    // Clear on every row of the selection that may be cleared.
    static bool ClearRows(clsRig_Master& master, const ChannelRows& selection);
    // Removes the row and closes the gap inside the node's list; the last row becomes blank.
    static bool Delete(clsRig_Master& master, ChannelRef at);
    // Removes every selected row that may be cleared and closes the gaps inside the node's
    // list; as many rows as were removed become blank at its end.
    static bool DeleteRows(clsRig_Master& master, const ChannelRows& selection);
    // In a bank list: each memory channel holding a selected slot leaves the bank and keeps
    // everything else.
    static bool RemoveFromBank(clsRig_Master& master, const ChannelRows& selection);
    // Whether Insert is refused because the node's last row is in use.
    static bool InsertRefused(const clsRig_Master& master, ChannelRef at);
    // Opens a blank row at the position; false (nothing changed) when refused.
    static bool Insert(clsRig_Master& master, ChannelRef at);

private:
    // Clear of one row; false when the row has nothing to empty.
    static bool ClearOne(clsRig_Master& master, ChannelRef at);

    std::vector<clsRig_Ch> clipboard_;
};
