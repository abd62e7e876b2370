// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "compare/ImageComparison.h"
#include "model/BandPlanFlags.h"

#include <string>
#include <vector>

class clsRig_Master;
class clsZazEeprom;

// What a write would change of what the user sees, found before anything is sent: the write
// prepares a copy of the image for the radio exactly as the clone write does (every channel
// made consistent, channels the band plan does not allow emptied, the radio's own areas put
// back), and the copy is compared with the document. The document is not touched.
struct PreWriteReport {
    // A channel in use that the write leaves out.
    struct Dropped {
        std::string list;         // as the command line names it: "mem-1", "vfo-a", "call", …
        std::string number;       // the channel number as the differences name it ("104")
        std::string caption;      // the row's one caption (ChannelRef::Caption): "Memory 104"
        std::string frequency;    // "147.000000 MHz"
        std::string reason;       // "outside this radio's bands for version 1"
        std::string Text() const; // "Memory 104: 147.000000 MHz, outside this radio's …"
    };
    BandPlanFlags plan; // the band plan the check judged by
    std::vector<Dropped> dropped;
    // Every other channel field or setting the preparation changes.
    std::vector<ImageDifference> otherChanges;

    bool Empty() const { return dropped.empty() && otherChanges.empty(); }
    // One line per finding: the dropped channels first, then the other changes.
    std::vector<std::string> Lines() const;
    // Whether every finding of other is also one of this report's: whoever accepted this
    // report has accepted other too, whatever band plan each was found on.
    bool Covers(const PreWriteReport& other) const;
};

namespace PreWriteCheck {

// The master's working image, as the records of the document left it, prepared on a copy.
PreWriteReport Run(const clsRig_Master& document);

// What an image already prepared for the radio leaves out or changes of the master's working
// image, judged by the master's band plan: what a write that sends it does to the document.
PreWriteReport Of(const clsRig_Master& document, const clsZazEeprom& prepared);

// Where what a write leaves out or changes stays as it is: the user's file, or a document that
// was never saved (a new one, or one read from the radio).
enum class KeptIn { File, Document };
// Where a document of that file name (empty: none) keeps it.
KeptIn KeptInFor(const std::string& fileName);

// The question of the window (and the list of the command line): what will not be written or
// will change, one line each, after a headline that says where it stays as it is.
std::string QuestionText(const PreWriteReport& report, KeptIn keptIn);

} // namespace PreWriteCheck
