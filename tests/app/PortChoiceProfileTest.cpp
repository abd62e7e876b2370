// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PortChoiceProfile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class PortChoiceProfileTest : public ::testing::Test {
protected:
    PortChoiceProfileTest() {
        profile.SetCurrentPath(temp.path().string());
        profile.setName("Tesrna.ini");
        profile.setSection("Tessarn");
    }
    std::string fileText() const { return TempFolder::read(profile.GetMyProfile()); }

    TempFolder temp;
    clsZazProfileIO profile;
};

// A profile written by earlier versions loads as it is: number, devices of any port number,
// and a port that already has a device (from the command line) keeps it.
TEST_F(PortChoiceProfileTest, LoadsTheKeysEarlierVersionsWrote) {
    TempFolder::write(profile.GetMyProfile(),
                      "[OPTION]\r\nComPort=3\r\nToolBar=1\r\nComDevice(1)=/dev/ttyS0\r\n"
                      "ComDevice(3)=/dev/pts/7\r\nComDevice(7)=/dev/ttyACM2\r\n");
    SerialPortChoice choice;
    choice.setDevicePath(1, "/dev/given");
    PortChoiceProfile::Load(profile, choice);
    EXPECT_EQ(choice.Number(), 3);
    EXPECT_EQ(choice.DevicePath(1), "/dev/given");
    EXPECT_EQ(choice.DevicePath(2), "");
    EXPECT_EQ(choice.DevicePath(3), "/dev/pts/7");
    EXPECT_EQ(choice.DevicePath(7), "/dev/ttyACM2");
    EXPECT_EQ(profile.Section(), "Tessarn");
}

TEST_F(PortChoiceProfileTest, MissingKeysGivePortOneAndTheDefaultRule) {
    SerialPortChoice choice;
    choice.setNumber(4);
    PortChoiceProfile::Load(profile, choice);
    EXPECT_EQ(choice.Number(), 1);
    EXPECT_EQ(choice.DevicePath(1), "");
}

// Saving keeps the keys and value texts unchanged: the number and the devices of the four
// ports the window offers, in place in an existing file.
TEST_F(PortChoiceProfileTest, SavesTheNumberAndTheDevicesOfTheFourPorts) {
    const std::string before = "[OPTION]\r\nComPort=2\r\nToolBar=0\r\nComDevice(3)=/dev/old\r\n"
                               "ComDevice(7)=/dev/ttyACM2\r\n";
    TempFolder::write(profile.GetMyProfile(), before);
    SerialPortChoice choice;
    choice.setNumber(7);
    choice.setDevicePath(2, "/dev/ttyUSB1");
    choice.setDevicePath(7, "/dev/other");
    ASSERT_TRUE(PortChoiceProfile::SaveNumber(profile, choice.WindowNumber()));
    ASSERT_TRUE(PortChoiceProfile::SaveDevices(profile, choice));
    EXPECT_EQ(fileText(), "[OPTION]\r\nComPort=4\r\nToolBar=0\r\nComDevice(3)=\r\n"
                          "ComDevice(7)=/dev/ttyACM2\r\nComDevice(1)=\r\n"
                          "ComDevice(2)=/dev/ttyUSB1\r\nComDevice(4)=\r\n");
    EXPECT_EQ(profile.Section(), "Tessarn");

    SerialPortChoice loaded;
    PortChoiceProfile::Load(profile, loaded);
    EXPECT_EQ(loaded.Number(), 4);
    EXPECT_EQ(loaded.DevicePath(2), "/dev/ttyUSB1");
    EXPECT_EQ(loaded.DevicePath(7), "/dev/ttyACM2");
}

TEST_F(PortChoiceProfileTest, SaveNumberStoresAnyPortAndNothingElse) {
    ASSERT_TRUE(PortChoiceProfile::SaveNumber(profile, 7));
    EXPECT_EQ(fileText(), "[OPTION]\nComPort=7\n");
    SerialPortChoice loaded;
    PortChoiceProfile::Load(profile, loaded);
    EXPECT_EQ(loaded.Number(), 7);
    EXPECT_EQ(loaded.WindowNumber(), 4);
}

} // namespace
