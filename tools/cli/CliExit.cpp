// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliExit.h"

#include <ostream>

namespace CliExit {

int UsageError(std::ostream& err, const std::string& message, const std::string& usage) {
    err << kProgramName << ": " << message << "\n\n" << usage;
    return kUsage;
}

} // namespace CliExit
