// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class clsRig_Master;

// The whole document as one JSON object: radio codes, band plan, every channel list (vfo 20,
// memory 500, scan_edge 50, call 5, tv 70 records, each with the same keys), the set-mode
// settings by property name and the DTMF memories. Values are read through the records'
// properties. The DTMF record is loaded from the image first.
class JsonDumper {
public:
    static std::string Dump(clsRig_Master& master);
};
