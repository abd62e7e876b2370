// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "csv/ChannelCsvColumns.h"
#include "csv/ChannelCsvImportWording.h"

#include <string>
#include <vector>

class clsRig_Matrix;

// A cell whose text could not be taken, with the reason.
struct ChannelCsvCellIssue {
    std::string column; // the column's header as the layout spells it
    std::string reason;
};

// What the import may do where the radio cannot hold a row exactly.
struct ChannelCsvRowChoices {
    bool offAsSimplex = false;  // Duplex "off" inside a transmit band stored as simplex
    bool hasCtoneColumn = true; // the file has a cToneFreq column
    // How the reason names the choice to store "off" as simplex: "choose to store … (--off-…)".
    std::string offAsSimplexWording = ChannelCsvImportWording().offAsSimplex;
};

struct ChannelCsvRowVerdict {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Turns what a row asked for into what the radio holds: bad cells the row's tone mode or duplex
// does not use are ignored, "split", "off", "Cross", NFM and unoffered steps are mapped where the
// radio can hold them, and everything else it cannot hold is an error that says what to do.
namespace ChannelCsvRowRules {

ChannelCsvRowVerdict Resolve(ChannelCsvValues& values,
                             const std::vector<ChannelCsvCellIssue>& cellIssues,
                             const clsRig_Matrix& matrix, const ChannelCsvRowChoices& choices);

// Whether the radio transmits on the frequency: the amateur bands 50-54, 144-148, 222-225 and
// 420-450 MHz.
bool InTransmitBand(std::int32_t frequency);

} // namespace ChannelCsvRowRules
