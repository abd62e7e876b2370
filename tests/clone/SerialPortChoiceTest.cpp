// SPDX-License-Identifier: GPL-3.0-or-later
#include "clone/SerialPortChoice.h"

#include <gtest/gtest.h>

namespace {

// A stored number is kept as it is; the serial line takes it when it is a port (else port 1),
// the window reads it clamped to the four ports it offers.
TEST(SerialPortChoice, NumberForTheLineAndForTheWindow) {
    const struct {
        std::int16_t stored;
        std::int16_t line;
        std::int16_t window;
    } cases[] = {
        {1, 1, 1}, {3, 3, 3}, {4, 4, 4}, {5, 5, 4}, {10, 10, 4}, {0, 1, 1}, {-2, 1, 1}, {11, 1, 4},
    };
    for (const auto& c : cases) {
        SerialPortChoice choice;
        choice.setNumber(c.stored);
        EXPECT_EQ(choice.Number(), c.line) << "stored " << c.stored;
        EXPECT_EQ(choice.WindowNumber(), c.window) << "stored " << c.stored;
    }
    EXPECT_EQ(SerialPortChoice().Number(), 1);
}

TEST(SerialPortChoice, DevicePathsOfPortsOnly) {
    SerialPortChoice choice;
    for (const std::int16_t port : {1, 4, 10}) {
        choice.setDevicePath(port, "/dev/ttyS" + std::to_string(port));
    }
    choice.setDevicePath(0, "/dev/zero-port");
    choice.setDevicePath(11, "/dev/eleven");
    EXPECT_EQ(choice.DevicePath(1), "/dev/ttyS1");
    EXPECT_EQ(choice.DevicePath(4), "/dev/ttyS4");
    EXPECT_EQ(choice.DevicePath(10), "/dev/ttyS10");
    EXPECT_EQ(choice.DevicePath(2), "");
    EXPECT_EQ(choice.DevicePath(0), "");
    EXPECT_EQ(choice.DevicePath(11), "");
    choice.setDevicePath(4, "");
    EXPECT_EQ(choice.DevicePath(4), "");
}

TEST(SerialPortChoice, NamesAndRangeText) {
    EXPECT_EQ(SerialPortChoice::DeviceKey(3), "ComDevice(3)");
    EXPECT_EQ(SerialPortChoice::RangeText(), "a port number from 1 to 10");
    EXPECT_TRUE(SerialPortChoice::IsPortNumber(10));
    EXPECT_FALSE(SerialPortChoice::IsPortNumber(0));
    EXPECT_FALSE(SerialPortChoice::IsPortNumber(11));
}

} // namespace
