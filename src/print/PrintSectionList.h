// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/clsRig_Print.h"

#include <optional>
#include <string>

// A comma-separated list of section names as a confirmed selection: all, vfo-a, vfo-b,
// mem-0 … mem-4, mem-all, bank-A … bank-Y, bank-all, scan-edge, call, tv, common, dtmf.
// "all" is what the dialog's "All" with "Memory" selects.
namespace PrintSectionList {

// Nothing, with the offending name in error, for an unknown or empty name.
std::optional<clsRig_Print> Parse(const std::string& list, std::string& error);

// The selection of "all".
clsRig_Print All();

} // namespace PrintSectionList
