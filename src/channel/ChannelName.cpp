// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/ChannelName.h"

#include "base/RadioText.h"

namespace ChannelName {
namespace {

constexpr std::size_t kNameLength = 6;

} // namespace

std::string Normalise(const std::string& stored) {
    std::string name = RadioText::NameCharacters(RadioText::FirstCharacters(stored, kNameLength));
    // On an empty or all-space name find_last_not_of gives npos, which plus one wraps to 0, so
    // everything is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

} // namespace ChannelName
