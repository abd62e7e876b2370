// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/SimFaults.h"
#include "sim/SimIdentity.h"
#include "sim/UsbAdapterDelivery.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of dravian-sim.
struct SimOptions {
    static constexpr std::int16_t kOk = 0;
    static constexpr std::int16_t kUsageError = 1;

    SimIdentity identity;
    SimFaults faults;

    std::string imagePath; // serve this clone data file instead of a factory image
    // Band switches of the factory image; unset ones follow the band plan of the version.
    std::optional<bool> band2, band5, band6, band8;
    std::string saveReceivedPath;   // keep every image received in a good write here
    bool realtime = false;          // pace the output at the wire rate
    std::int32_t paceBaud = 0;      // pace the output at this rate instead; 0 = unpaced
    std::string ptyFile;            // also write the pseudo-terminal's path here
    std::string timingFile;         // at exit, how late the paced runs ended and were answered
    std::int32_t parentPid = 0;     // exit when this process has ended; 0 = not watched
    std::int32_t idleTimeoutMs = 0; // exit after this long without traffic; 0 = never
    bool verbose = false;           // a line on stderr for each request
    bool help = false;
    bool showVersion = false;       // --version alone: print the program's version
    std::vector<std::string> notes; // said on stderr before the radio starts

    // Hand the program what it receives as a USB serial adapter does, with its latency timer
    // and buffer (UsbAdapterDelivery).
    bool usbAdapter = false;
    std::int32_t adapterLatencyMs =
        static_cast<std::int32_t>(UsbAdapterDelivery::kDefaultLatency / 1'000'000);
    std::int32_t adapterBufferBytes =
        static_cast<std::int32_t>(UsbAdapterDelivery::kDefaultBufferSize);

    // Reads the arguments after the program name ("--name value" or "--name=value").
    // kUsageError with error naming the offending argument.
    [[nodiscard]] static std::int16_t Parse(const std::vector<std::string>& args,
                                            SimOptions& options, std::string& error);
    // Every option with its value and meaning, for --help.
    static std::string HelpText();
};
