// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialPortList.h"

#include <QSerialPortInfo>

#include <algorithm>

std::vector<SerialPortEntry> ListSerialPorts() {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        std::string description = info.description().toStdString();
        const std::string maker = info.manufacturer().toStdString();
        // The manufacturer is added in brackets unless the description already contains it, or
        // alone when the description is empty. For example, "FT232R USB UART" with "FTDI" gives
        // "FT232R USB UART (FTDI)".
        if (!maker.empty() && description.find(maker) == std::string::npos) {
            description += description.empty() ? maker : " (" + maker + ")";
        }
        ports.push_back({info.systemLocation().toStdString(), description});
    }
    // The sort compares path text, so ttyUSB10 comes before ttyUSB2.
    std::sort(ports.begin(), ports.end(), [](const SerialPortEntry& a, const SerialPortEntry& b) {
        return a.devicePath < b.devicePath;
    });
    return ports;
}
