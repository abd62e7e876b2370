// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The status line after an editing command, one complete sentence whatever happened: what was
// changed, counted in the document after the change, or that nothing changed.
namespace EditStatus {

// Any command: "Delete done." or "Delete: nothing changed."
std::string Generic(const std::string& label, bool changed);
// Clear and Cut: "Cleared 3 channels." ("Cut 1 channel."); nothing emptied says so.
std::string Emptied(const std::string& label, int count);
// Paste: "Pasted 3 channels." followed by the report of rows left out, if any.
std::string Pasted(int count, const std::string& report);
// Set Field: "Set Field: Tone Mode set for 4 channels." and how many in use were left as
// they were, if any; a refusal says only the refusal's first line.
std::string FieldSet(const std::string& caption, int taken, int left, const std::string& refusal);
// "1 channel", "3 channels".
std::string Channels(int count);

} // namespace EditStatus
