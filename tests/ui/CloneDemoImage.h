// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

class clsRig_Master;

// The image the demo radio serves: named memory channels in banks (repeaters with offsets and
// tones, simplex, airband, broadcast, short wave, a DTCS channel), call channels and a national
// TV plan, for radio version kDemoVersion. doc/demo/demo.kln is this image saved.
namespace DemoImage {

inline constexpr std::int16_t kVersion = 1;

// Fills the master's records on top of the factory image of kVersion and writes them into the
// working image. The master's band plan must be version kVersion with its factory image loaded.
void Build(clsRig_Master& master);

} // namespace DemoImage
