// The COM Port menu's list of serial ports and its tool tips.
#include "CloneTestRig.h"

#include "platform/SerialPortMap.h"
#include "ui/ComPortMenu.h"
#include "ui/MainMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace {

class CloneComPortMenuTest : public ::testing::Test {
protected:
    CloneComPortMenuTest() {
        MainMenus::build(window);
        ports.setDeviceFolder(folder.path().toStdString()); // no USB adapters here
        ports.setDevicePath(1, "/dev/pts/9");
    }

    QAction* comEntry(int n) { return MainMenus::entry(window, QStringLiteral("mnuCom"), n); }
    QStringList Captions(const ComPortMenu& menu) const {
        QStringList captions;
        for (QAction* entry : menu.DeviceEntries())
            captions << entry->text();
        return captions;
    }

    QApplication& app = CloneTestApp(); // before any widget
    QTemporaryDir folder;
    QMainWindow window;
    FakeCloneWindow cloneWindow;
    SerialPortMap ports;
    std::vector<SerialPortEntry> present = {{"/dev/ttyS0", ""},
                                            {"/dev/ttyUSB0", "FT232R USB UART (FTDI)"}};
};

TEST_F(CloneComPortMenuTest, ListsThePortsPresentAndTheCurrentDeviceWithTheNumbersTips) {
    ComPortMenu menu(window, cloneWindow, ports, [this] { return present; });

    EXPECT_EQ(Captions(menu),
              QStringList({"/dev/ttyS0", "/dev/ttyUSB0  (FT232R USB UART (FTDI))", "/dev/pts/9"}));
    EXPECT_TRUE(menu.DeviceEntries()[2]->isChecked());
    EXPECT_FALSE(menu.DeviceEntries()[0]->isChecked());
    EXPECT_EQ(comEntry(1)->toolTip(), "COM1: /dev/pts/9");
    EXPECT_EQ(comEntry(2)->toolTip(), "COM2: no serial adapter found for this number");
    EXPECT_EQ(comEntry(1)->text(), "COM &1"); // the entries keep their own captions

    present.pop_back();
    window.findChild<QMenu*>(QStringLiteral("mnuCom"))->aboutToShow();
    EXPECT_EQ(Captions(menu), QStringList({"/dev/ttyS0", "/dev/pts/9"}));
}

TEST_F(CloneComPortMenuTest, ChoosingAListedPortMakesItTheDeviceOfTheCurrentNumber) {
    cloneWindow.comPortNo = 3;
    ComPortMenu menu(window, cloneWindow, ports, [this] { return present; });
    ASSERT_EQ(menu.DeviceEntries().size(), 2u); // COM 3 has no device, so nothing is added

    menu.DeviceEntries()[1]->trigger();

    EXPECT_EQ(ports.configuredPath(3), "/dev/ttyUSB0");
    EXPECT_EQ(ports.configuredPath(1), "/dev/pts/9");
    EXPECT_EQ(comEntry(3)->toolTip(), "COM3: /dev/ttyUSB0");
    EXPECT_TRUE(menu.DeviceEntries()[1]->isChecked());
    EXPECT_FALSE(menu.DeviceEntries()[0]->isChecked());

    cloneWindow.comPortNo = 1; // the window takes COM 1, which stands for another device
    comEntry(1)->trigger();
    EXPECT_FALSE(menu.DeviceEntries()[1]->isChecked());
}

} // namespace
