// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClonePortOption.h"

#include "base/ShownText.h"

#include <charconv>

// Scans up to "--". After a match it removes the option and calls itself on the shortened list, so
// every --port is removed and the last one wins, because Take clears what an earlier one set. The
// first bad value stops the scan.
bool ClonePortOption::Extract(std::vector<std::string>& args) {
    const std::string name = "--port";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Arguments after "--" stay untouched, so an operand spelled "--port" there is never
        // taken.
        if (arg == "--") {
            break;
        }
        if (arg == name) {
            if (i + 1 >= args.size()) {
                error_ = "option --port needs a value";
                return false;
            }
            // A copy, because the erase below moves the elements that arg refers to.
            const std::string value = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return Take(value) && Extract(args);
        }
        if (arg.rfind(name + "=", 0) == 0) {
            const std::string value = arg.substr(name.size() + 1);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return Take(value) && Extract(args);
        }
    }
    return true;
}

void ClonePortOption::UseStoredNumber(std::int16_t number) {
    if (!Given()) {
        // A stored number outside SerialPortChoice's range becomes kFirstPort; a number or path
        // from the command line is kept as given.
        number_ = SerialPortChoice::IsPortNumber(number) ? number : SerialPortChoice::kFirstPort;
    }
}

bool ClonePortOption::Take(const std::string& value) {
    number_.reset();
    devicePath_.clear();
    // A value starting with '-' is refused, so "--port --verbose" does not take the next option as
    // a device path.
    if (value.empty() || value.front() == '-') {
        error_ =
            "option --port takes a port number or a device path, not " + ShownText::Quoted(value);
        return false;
    }
    // Digits only are a port number, however many: never a device path, and never cut short.
    int number = 0;
    const char* last = value.data() + value.size();
    const auto [end, failure] = std::from_chars(value.data(), last, number);
    // The whole value was read as digits. "3" gives port 3, while "99999999999" is out of range
    // and refused rather than treated as a path. "/dev/ttyUSB0" or "3a" stops early and becomes a
    // device path.
    if (end == last) {
        if (failure != std::errc() || !SerialPortChoice::IsPortNumber(number)) {
            error_ = "option --port takes " + SerialPortChoice::RangeText() +
                     " or a device path, not " + ShownText::Quoted(value);
            return false;
        }
        number_ = static_cast<std::int16_t>(number);
        return true;
    }
    devicePath_ = value;
    return true;
}
