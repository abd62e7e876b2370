// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/clsRig_Print.h"

#include <optional>
#include <string>

// A comma-separated list of section names as a confirmed selection: all, the list names
// (base/ChannelSlots), mem-all, bank-all, common, dtmf; in any letter case.
// "all" is what the dialog's "All" with "Memory" selects.
namespace PrintSectionList {

// Nothing, with the offending name in error, for an unknown or empty name.
std::optional<clsRig_Print> Parse(const std::string& list, std::string& error);

// The selection of "all".
clsRig_Print All();

} // namespace PrintSectionList
