// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SerialPortMap.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// One case: the device names found in a folder, the port asked for, and the path expected ("" when
// no device fits).
struct DefaultPathCase {
    const char* what;
    std::vector<std::string> names;
    std::int16_t port;
    std::string expected;
};

TEST(SerialPortMapTest, DefaultRuleNumbersUsbAdaptersThenAcmInNumericOrder) {
    // USB adapters are numbered first by unit number, then ACM ones, so with ttyACM0 and ttyUSB0
    // port 2 is ttyACM0. Units compare as numbers, so ttyUSB2 is port 1 although "ttyUSB10" sorts
    // first as text. Only 1 to 10 are ports.
    const std::vector<DefaultPathCase> cases = {
        {"first USB adapter is port 1", {"ttyUSB0"}, 1, "/dev/ttyUSB0"},
        {"ACM adapter when there is no USB one", {"ttyACM0", "ttyS0"}, 1, "/dev/ttyACM0"},
        {"ACM follows USB", {"ttyACM0", "ttyUSB0"}, 2, "/dev/ttyACM0"},
        {"numeric, not text order", {"ttyUSB10", "ttyUSB2"}, 1, "/dev/ttyUSB2"},
        {"numeric, not text order (2)", {"ttyUSB10", "ttyUSB2"}, 2, "/dev/ttyUSB10"},
        {"gap in unit numbers", {"ttyUSB3"}, 1, "/dev/ttyUSB3"},
        {"no adapter", {"ttyS0", "ttyS1", "tty0"}, 1, ""},
        {"fewer adapters than the number", {"ttyUSB0", "ttyACM0"}, 3, ""},
        {"look-alike names are not adapters", {"ttyUSBx", "ttyUSB", "ttyUSB1a"}, 1, ""},
        {"port 0 is not a port", {"ttyUSB0"}, 0, ""},
        {"port 11 is not a port", {"ttyUSB0"}, 11, ""},
    };
    for (const DefaultPathCase& c : cases) {
        EXPECT_EQ(SerialPortMap::DefaultDevicePath(c.port, c.names), c.expected) << c.what;
    }
}

TEST(SerialPortMapTest, ConfiguredPathWinsAndEmptyRestoresTheDefault) {
    TempFolder dev;
    TempFolder::write(dev.file("ttyUSB0"), "");
    SerialPortMap map;
    // Pointing the map at the temporary folder makes the default rule look for adapters there.
    map.setDeviceFolder(dev.path().string());
    EXPECT_EQ(map.DevicePath(1), dev.file("ttyUSB0"));

    map.setDevicePath(1, "/dev/pts/7");
    EXPECT_EQ(map.DevicePath(1), "/dev/pts/7");
    // Port 11 is outside 1 to 10, so the path is not stored.
    map.setDevicePath(11, "/dev/ttyS3"); // ignored
    EXPECT_EQ(map.configuredPath(11), "");
    // Port 2 has no configured path, and the folder holds only one adapter.
    EXPECT_EQ(map.DevicePath(2), "");

    // An empty path removes the configured one, and the default rule applies again.
    map.setDevicePath(1, "");
    EXPECT_EQ(map.DevicePath(1), dev.file("ttyUSB0"));
}

TEST(SerialPortMapTest, ListsOnlyAdapterNamesOfTheFolder) {
    TempFolder dev;
    // ttyS0, pts and ttyUSBa sit in the folder too but are not adapter names.
    for (const char* name : {"ttyUSB1", "ttyACM0", "ttyS0", "pts", "ttyUSBa"}) {
        TempFolder::write(dev.file(name), "");
    }
    std::vector<std::string> names = SerialPortMap::UsbSerialNames(dev.path().string());
    // Sorted because the order in which a folder lists its entries is not fixed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ttyACM0", "ttyUSB1"}));
    // A folder that does not exist yields an empty list.
    EXPECT_TRUE(SerialPortMap::UsbSerialNames(dev.file("missing")).empty());
}

} // namespace
