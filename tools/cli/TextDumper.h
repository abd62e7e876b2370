// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class clsRig_Master;

// The document as readable text: every channel list of the tree as a table with the grid's
// columns and cell texts (blank and unusable rows left out), then the set-mode settings
// offered for the band plan's version and the DTMF memories. The DTMF record is loaded from
// the image first.
class TextDumper {
public:
    static std::string Dump(clsRig_Master& master);
};
