// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class clsRig_Master;
class clsZazEeprom;

// One thing that differs between two documents, as a user thinks of it.
struct ImageDifference {
    enum class Kind {
        Channel, // list, number, field: old → new
        Setting, // field: old → new
        Dtmf,    // number: old → new
        Bytes,   // first–last: bytes no channel, setting or DTMF memory above explains
    };
    Kind kind = Kind::Bytes;
    std::string list;    // Channel: the list name as the command line takes it ("mem-0", "tv")
    std::string number;  // Channel: the channel number; Dtmf: the memory number
    std::string caption; // Channel: the row as the tree and grid name it ("Memory 003")
    std::string field;   // Channel and Setting: the column or setting caption
    std::string oldText;
    std::string newText;
    std::int32_t first = 0; // Bytes: the address range, inclusive
    std::int32_t last = 0;

    // The difference as one line of text, "Memory 012 Frequency: 145.500000 -> 146.000000".
    std::string Text() const;
};

// Compares two documents loaded into masters of the same band plan: every channel list
// (each memory channel once, through the memory blocks; banks are its Bank column), the
// set-mode settings, the DTMF memories, and then the differing bytes of the working images
// that none of those reported. The masters are not const only because the DTMF record is
// loaded from the image to be read.
namespace ImageComparison {

std::vector<ImageDifference> Compare(clsRig_Master& oldMaster, clsRig_Master& newMaster);

// Two raw images (what was written, what was read back) decoded by masters of the band plan of
// planFrom, without encoding them again.
std::vector<ImageDifference> CompareImages(const clsRig_Master& planFrom,
                                           const clsZazEeprom& oldImage,
                                           const clsZazEeprom& newImage);

// The document of master (old) against the clone file at path (new), decoded by the same band
// plan but not encoded again, so that every byte of the file counts. loadCode receives the
// clone file result; nothing is compared unless 0.
std::vector<ImageDifference> CompareWithFile(clsRig_Master& master, const std::string& path,
                                             std::int16_t& loadCode);

// The image of the clone file at path as the file holds it, read as planFrom's radio reads
// files. Returns the clone file result; image is changed only when it is 0.
std::int16_t LoadFileImage(const clsRig_Master& planFrom, const std::string& path,
                           clsZazEeprom& image);

} // namespace ImageComparison
