#pragma once
#include <string>

// Channel names as the radio can show them.
namespace ChannelName {

// The first 6 characters, lower-case letters in upper case, any other character the radio
// cannot show replaced by a space, trailing spaces removed.
std::string Normalise(const std::string& stored);

} // namespace ChannelName
