// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The PDF form of "print", run in tessarn-cli-clone: the same command line as PrintCommand,
// the sections drawn by the window's renderer into a PDF held in memory, then written at once.
namespace PdfPrintCommand {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace PdfPrintCommand
