// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The one line a status bar shows of a message, complete in itself: the first line, and when
// that line ends in a colon (a list follows) the first items of the list after it, with how
// many more there are. "Verify failed: … (written -> read back): Memory 003 Frequency: …"
// never ends at its colon.
namespace StatusLine {

constexpr int kListedItems = 3;

std::string Of(const std::string& message);

} // namespace StatusLine
