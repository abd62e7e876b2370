// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "edit/EditCommands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsRig_Master;

// The editing commands as one line of text each, for scripts: "edit NODE ROW [FIELD=VALUE ...]",
// "copy NODE ROW", "paste NODE ROW", "clear NODE ROW", "delete NODE ROW", "insert NODE ROW".
// Each runs as the window's command on that row would, with the paste question answered Yes;
// an edit opens the dialog's form, changes the named fields and presses OK. A field's value is
// what the dialog's box holds or its list shows; a word without "=" continues the previous
// value ("polarity=BOTH N"). The clipboard lasts from one line to the next.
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
        std::vector<std::string> notes; // what a bank channel or Select CH text was read as
    };

    // The tree slot of a node name ("mem-1", "bank-A", "tv") or of its number 2–32.
    static std::optional<std::int16_t> NodeOf(const std::string& name);

    Result Run(clsRig_Master& master, const std::string& line);

private:
    Result RunEdit(clsRig_Master& master, ChannelAt at, const std::vector<std::string>& fields);

    EditCommands commands_;
};
