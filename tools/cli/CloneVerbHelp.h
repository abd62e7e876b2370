// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Help texts of the clone verbs (setup, info, read, write). They live apart from the verbs so
// that "tessarn-cli <verb> --help" and the tool's help need no serial port code.
namespace CloneVerbHelp {

std::string Setup();
std::string Info();
std::string Read();
std::string Write();

// Help lines of --port.
std::string PortOptionHelp();

} // namespace CloneVerbHelp
