// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// How the reasons of an import name the front end's choices and where its band plan came
// from. The defaults are the command line's; the window names its own buttons and choices.
struct ChannelCsvImportWording {
    std::string skipBad = " or use --skip-bad"; // after "leave the row out"
    std::string append = "use --append";        // "…, or <append> to place the rows …"
    std::string offAsSimplex = "choose to store \"off\" as simplex (--off-as-simplex)";
    // After "taken from": "the profile /home/ann/.config/Tessarn/Tesrna.ini"; empty: not said.
    std::string bandPlanSource;
};
