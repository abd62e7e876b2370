#pragma once

// Ctrl+C during a clone verb: SIGINT only sets a flag, and the clone's poll loop looks at it on
// its next tick, so the clone ends through its own path (port closed, nothing saved).
namespace CliInterrupt {

// Installs the SIGINT handler (once per process).
void Install();
// True once SIGINT has arrived since Install.
bool Requested();

} // namespace CliInterrupt
