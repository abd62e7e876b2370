// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

struct ImageDifference;

// The differences of two documents as one JSON object for scripts: "same" and the list of
// differences, each with its kind ("channel", "setting", "dtmf", "bytes"), its place and the old
// and new texts, or the address range of other bytes.
namespace DiffJson {

std::string Write(const std::vector<ImageDifference>& differences);

} // namespace DiffJson
