// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PortChoiceProfile.h"

#include <string>

namespace PortChoiceProfile {

void Load(clsZazProfileIO& profile, SerialPortChoice& choice) {
    // The caller's section is saved here and put back at the end, as in the two save functions, so
    // other code keeps reading and writing its own section.
    const std::string section = profile.Section();
    profile.setSection(SerialPortChoice::kSection);
    std::int16_t number = SerialPortChoice::kFirstPort;
    // A missing, empty or unreadable number gives kFirstPort.
    profile.loadData(SerialPortChoice::kNumberKey, number, SerialPortChoice::kFirstPort);
    choice.setNumber(number);
    // Device paths are read for every port up to kLastPort, while SaveDevices writes only up to
    // kWindowPorts, so paths of higher ports are read here but never written here.
    for (std::int16_t n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kLastPort; ++n) {
        // A path already set, for instance from the command line, is kept and the profile's value
        // is not read for that port.
        if (!choice.DevicePath(n).empty()) {
            continue;
        }
        std::string path;
        profile.loadData(SerialPortChoice::DeviceKey(n), path, std::string());
        choice.setDevicePath(n, path);
    }
    profile.setSection(section);
}

bool SaveDevices(clsZazProfileIO& profile, const SerialPortChoice& choice) {
    const std::string section = profile.Section();
    profile.setSection(SerialPortChoice::kSection);
    bool saved = true;
    for (std::int16_t n = SerialPortChoice::kFirstPort; n <= SerialPortChoice::kWindowPorts; ++n) {
        // saveData is called before the && so every port is still tried after one save has failed;
        // the result is false if any save failed.
        saved = profile.saveData(SerialPortChoice::DeviceKey(n), choice.DevicePath(n)) && saved;
    }
    profile.setSection(section);
    return saved;
}

bool SaveNumber(clsZazProfileIO& profile, std::int16_t number) {
    const std::string section = profile.Section();
    profile.setSection(SerialPortChoice::kSection);
    const bool saved = profile.saveData(SerialPortChoice::kNumberKey, number);
    profile.setSection(section);
    return saved;
}

} // namespace PortChoiceProfile
