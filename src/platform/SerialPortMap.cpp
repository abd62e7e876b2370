// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialPortMap.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

// Adapter families in the order their ports are numbered.
constexpr std::array<std::string_view, 2> kUsbSerialPrefixes{"ttyUSB", "ttyACM"};

// The unit number of a name like "ttyUSB12" for the given prefix, or -1.
long UnitNumber(const std::string& name, std::string_view prefix) {
    // The name must be longer than the prefix and start with it, and everything after the prefix
    // must parse as a number. "ttyUSB" and "ttyUSB1a" give -1, and so does a number too large for
    // a long.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    long unit = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, unit);
    if (ec != std::errc{} || end != last) {
        return -1;
    }
    return unit;
}

std::vector<long> UnitsOfFamily(const std::vector<std::string>& names, std::string_view prefix) {
    std::vector<long> units;
    for (const std::string& name : names) {
        if (const long unit = UnitNumber(name, prefix); unit >= 0) {
            units.push_back(unit);
        }
    }
    // Sorted and without duplicates, so a unit's position in the list is its order among present
    // units.
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    return units;
}

} // namespace

std::string SerialPortMap::DevicePath(std::int16_t port) const {
    if (!SerialPortChoice::IsPortNumber(port)) {
        return {};
    }
    // A port chosen by the user wins. Otherwise the directory is scanned again on each call, so
    // the result follows adapters as they are plugged in or removed.
    if (const std::string& path = choice_.DevicePath(port); !path.empty()) {
        return path;
    }
    return DefaultDevicePath(port, UsbSerialNames(devDir_), devDir_);
}

std::string SerialPortMap::DefaultDevicePath(std::int16_t port,
                                             const std::vector<std::string>& names,
                                             const std::string& devDir) {
    if (!SerialPortChoice::IsPortNumber(port)) {
        return {};
    }
    // Port numbers count through the ttyUSB units in ascending order, then the ttyACM units. With
    // ttyUSB0, ttyUSB3 and ttyACM0 present, indices 0, 1 and 2 give those three, and index 3 gives
    // "".
    std::size_t index = static_cast<std::size_t>(port - SerialPortChoice::kFirstPort);
    for (const std::string_view prefix : kUsbSerialPrefixes) {
        const std::vector<long> units = UnitsOfFamily(names, prefix);
        if (index < units.size()) {
            return devDir + "/" + std::string(prefix) + std::to_string(units[index]);
        }
        // Skips past this family's units before the next family is searched.
        index -= units.size();
    }
    return {};
}

std::vector<std::string> SerialPortMap::UsbSerialNames(const std::string& devDir) {
    std::vector<std::string> names;
    std::error_code ec;
    // An unreadable directory sets ec instead of throwing, which gives an empty list. An error
    // during iteration stops it, keeping the names already found.
    std::filesystem::directory_iterator it(devDir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        for (const std::string_view prefix : kUsbSerialPrefixes) {
            if (UnitNumber(name, prefix) >= 0) {
                names.push_back(name);
                break;
            }
        }
    }
    return names;
}
