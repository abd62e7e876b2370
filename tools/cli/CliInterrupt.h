// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ctrl+C or SIGTERM during a clone verb: the signal only sets a flag, and the clone's poll loop
// looks at it on its next tick, so the clone ends through its own path (port closed, nothing
// saved, a write reported as partly written).
namespace CliInterrupt {

// Installs the SIGINT and SIGTERM handlers (once per process).
void Install();
// True once either signal has arrived since Install.
bool Requested();
// The exit status for the signal that arrived: 128 + its number (130 for Ctrl+C, 143 for
// SIGTERM).
int ExitStatus();

} // namespace CliInterrupt
