// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "channel/clsRig_Ch.h"
#include "edit/ChannelAt.h"

#include <cstdint>
#include <optional>
#include <string>

class clsRig_Master;

// The Edit menu's commands on one row of a channel list: which are enabled, and what each does
// to the model master's records and working image. Each changing command is one call on the
// master that returns whether it changed anything, and leaves the image exactly as encoding the
// records gives it and the records exactly as decoding the image gives them.
//
// The object holds the one-channel clipboard, which outlives any document loaded into the
// master (the master itself must outlive the clipboard's use).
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

    // What the Edit Memory dialog is given for a row.
    struct EditSession {
        clsRig_Ch workCopy;
        std::int16_t newChNo = 0;
        bool selectChEnable = false;
    };

    // The enabled entries for the row (all disabled for a row outside the list).
    Enables EnablesAt(const clsRig_Master& master, ChannelAt at) const;
    bool IsEnabled(const clsRig_Master& master, ChannelAt at, int entry) const;

    bool HasClipboard() const { return clipboard_.has_value(); }

    // In a bank list the lowest memory channel not in use (500 when all are), elsewhere 0.
    static std::int16_t FirstFreeMemoryCh(const clsRig_Master& master, ChannelAt at);

    // Edit Memory, first half: the work copy for the dialog; nothing, with refusal set to the
    // warning text, when a blank bank slot has no free memory channel left.
    static std::optional<EditSession> BeginEdit(const clsRig_Master& master, ChannelAt at,
                                                std::string& refusal);
    // Edit Memory, second half: stores the dialog's accepted work copy. writeChNo is the
    // memory channel the dialog chose (used by bank lists only).
    static bool FinishEdit(clsRig_Master& master, ChannelAt at, const clsRig_Ch& edited,
                           std::int16_t writeChNo);

    // Copies the row's channel (kind and data, never its bank) into the clipboard.
    void Copy(const clsRig_Master& master, ChannelAt at);
    // Whether Paste must ask "Overwite here ?" first (the target is in use).
    static bool PasteAsks(const clsRig_Master& master, ChannelAt at);
    bool Paste(clsRig_Master& master, ChannelAt at) const;
    // Empties the channel; in a bank list the memory channel holding the slot.
    static bool Clear(clsRig_Master& master, ChannelAt at);
    // Removes the row and closes the gap inside the node's list; the last row becomes blank.
    static bool Delete(clsRig_Master& master, ChannelAt at);
    // Whether Insert is refused because the node's last row is in use.
    static bool InsertRefused(const clsRig_Master& master, ChannelAt at);
    // Opens a blank row at the position; false (nothing changed) when refused.
    static bool Insert(clsRig_Master& master, ChannelAt at);

private:
    // Encodes every record, then decodes the image again.
    static void Settle(clsRig_Master& master);

    std::optional<clsRig_Ch> clipboard_;
};
