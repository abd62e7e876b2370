// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliInterrupt.h"

#include "CliExit.h"

#include <signal.h>

#include <csignal>

namespace CliInterrupt {

namespace {

constexpr int kSignalExitBase = 128;

volatile std::sig_atomic_t requested = 0;

extern "C" void OnInterrupt(int signalNumber) {
    requested = signalNumber;
}

} // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: the event loop's poll is woken by the next 50 ms tick anyway.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Requested() {
    return requested != 0;
}

int ExitStatus() {
    return requested != 0 ? kSignalExitBase + requested : CliExit::kInterrupted;
}

} // namespace CliInterrupt
