// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintTable.h"

#include <cstdint>
#include <string>
#include <vector>

class clsRig_Master;
class clsRig_Print;

// The print-out as data: the chosen sections in print order (VFO A, VFO B, memory blocks 0–4,
// banks A … Y, scan edge, call, TV, common settings, DTMF), each printed as a document of its
// own. Nothing when the selection was not confirmed.
namespace PrintOut {

std::vector<PrintTable> Sections(clsRig_Master& master, const clsRig_Print& selection);

} // namespace PrintOut
