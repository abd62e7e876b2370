// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/BandPlanOptions.h"
#include "base/MemoryMap.h"

#include <cstdint>
#include <string>

class clsRig_Master;
class clsRig_Matrix;
class clsZazProfileIO;
class clsZazRadio;

// The start-up path of every front end (window and command-line tool): model tables, the
// radio identity's codes and clone write list, the band-plan options from the profile (each
// one replaced when chosen explicitly), then the factory image and the records built from it.
class AppStartup {
public:
    static constexpr const char* kRadioNameM = "2507";
    static constexpr const char* kRadionameS = "0001";
    static constexpr std::int32_t kWriteFirstAddress = 0;
    static constexpr std::int32_t kWriteLastAddress = MemoryMap::kImageLast;
    static constexpr const char* kProfileSection = "Tessarn";

    // Model code, sub code and the one write range 0000–2D3F.
    static void PrepareRadio(clsZazRadio& radio);
    // Points the profile object at the file and sets its default section.
    static void PrepareProfile(clsZazProfileIO& profile, const std::string& fullPath);
    // Overrides the options that are set; the others keep their value.
    static void ApplyBandPlanOptions(clsRig_Matrix& matrix, const BandPlanOptions& chosen);

    // Builds the model tables, prepares the master's radio identity, reads the band plan from
    // the profile (a missing file or key gives version 15 and the other options 0), applies
    // the chosen options and runs Init_MakeInitial. The profile is only read.
    static void Start(clsRig_Master& master, clsZazProfileIO& profile,
                      const BandPlanOptions& chosen);
};
