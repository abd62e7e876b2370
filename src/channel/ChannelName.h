// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Channel names as the radio can show them.
namespace ChannelName {

// The first 6 characters of the stored (typed, UTF-8) text: accented letters as their plain
// letter, lower-case letters in upper case, any other character the radio cannot show as one
// space, trailing spaces removed.
std::string Normalise(const std::string& stored);

} // namespace ChannelName
