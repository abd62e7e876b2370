// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/EditCommands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsRig_Master;

// The editing commands as one line of text each, for scripts:
//   "edit NODE ROW [FIELD=VALUE ...]"   "insert NODE ROW"   "paste NODE ROW"
//   "copy NODE ROWS"   "clear NODE ROWS"   "delete NODE ROWS"   "unbank NODE ROWS"
//   "set NODE ROWS FIELD=VALUE ..."   "move NODE ROWS up|down"   "sort NODE freq|name|tone [ROWS]"
// ROWS is one word: a row, a range "3-7" or a list of both "1,3,5-7"; a second ROWS word is
// refused. Each runs as the window's command
// on those rows would, with the paste question answered Yes; an edit opens the dialog's form,
// changes the named fields and presses OK, a set does that for every selected channel in use.
// A field's value is what the dialog's box holds or its list shows; a word without "=" continues
// the previous value ("polarity=BOTH N"), with the spaces between as they stand ("name=A  B"). A
// sort without rows sorts the whole list. The clipboard lasts from one line to the next.
class EditScript {
public:
    enum class Outcome {
        Done,    // the command ran (it may have changed nothing, as a copy)
        BadLine, // the line is not a command
        Refused, // the window would refuse it; nothing changed
    };
    struct Result {
        Outcome outcome = Outcome::Done;
        std::string message; // why, for BadLine and Refused (the program's own text if it has one)
        // What a bank channel or Select CH text was read as; the rows a set or paste left as
        // they were
        std::vector<std::string> notes;
        // A set that changed no channel and left rows as they were (blank, or not taking the
        // value): a refusal only when the whole script changed nothing.
        bool changedNothing = false;
    };
    // A word of a line and where it stands in it (begin, end: byte offsets).
    struct Word {
        std::string text;
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    // What a script whose only sets changed nothing is refused with.
    static constexpr const char* kNoChannelChanged = "no channel changed";

    // The tree slot of a node name ("mem-1", "bank-A", "tv") or of its number 2–32.
    static std::optional<std::int16_t> NodeOf(const std::string& name);

    // The rows of a ROWS word ("3", "3-7", "1,3,5-7") inside a list of count rows; nothing
    // for a word that is not such rows.
    static std::optional<std::vector<std::int16_t>> RowsOf(const std::string& word,
                                                           std::int16_t count);

    Result Run(clsRig_Master& master, const std::string& line);

private:
    Result RunOnRows(clsRig_Master& master, const std::string& command, const ChannelRows& rows,
                     const std::string& line, const std::vector<Word>& rest);
    Result RunEdit(clsRig_Master& master, ChannelRef at, const std::string& line,
                   const std::vector<Word>& fields);
    Result RunSet(clsRig_Master& master, const ChannelRows& rows, const std::string& line,
                  const std::vector<Word>& words);
    Result RunPaste(clsRig_Master& master, ChannelRef at);

    EditCommands commands_;
};
