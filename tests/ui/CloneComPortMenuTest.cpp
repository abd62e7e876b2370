// SPDX-License-Identifier: GPL-3.0-or-later
// The COM Port menu's list of serial ports and its tool tips.
#include "CloneTestRig.h"

#include "platform/SerialPortMap.h"
#include "ui/clone/ComPortMenu.h"
#include "ui/commands/ICommandWindow.h"
#include "ui/dialogs/frmOtherDevice.h"
#include "ui/frame/MainMenus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// The window as the menu sees it: its menus and the port number the user chose.
class MenuWindow : public ICommandWindow {
public:
    // Every member except the port number and the window returns an empty value or does nothing;
    // ComPortNo and setComPortNo share comPortNo, so a test can set the current number directly
    // and read back what the menu chose.
    ChannelRef CurrentChannel() const override { return {}; }
    ChannelRows SelectedChannels() const override { return {}; }
    void SelectRows(const std::vector<std::int16_t>&) override {}
    void setWriteChNo(std::int16_t) override {}
    bool Busy() const override { return false; }
    void setBusy(bool) override {}
    void setWaitCursor(bool) override {}
    std::int16_t ComPortNo() const override { return comPortNo; }
    void setComPortNo(std::int16_t port) override { comPortNo = port; }
    void NoFileName() override {}
    void FileNameChanged() override {}
    void ResetRig() override {}
    void showStatus(const std::string&) override {}
    QMainWindow& window() override { return mainWindow; }

    // Owns the QMainWindow that MainMenus fills and that window() hands to the menu; the fixture
    // reaches it through a reference instead of a second window.
    QMainWindow mainWindow;
    // Starts at 1, the number whose device path the fixture configures, so a menu built without
    // further setup has a current device to check.
    std::int16_t comPortNo = 1;
};

class CloneComPortMenuTest : public ::testing::Test {
protected:
    // Points the port map at an empty temporary folder so it finds no adapters of its own, then
    // gives COM1 a pseudo-terminal path that the lister never reports; the tests expect that path
    // to be shown after the listed ports.
    CloneComPortMenuTest() {
        ports.setDeviceFolder(folder.path().toStdString()); // no USB adapters here
        ports.setDevicePath(1, "/dev/pts/9");
    }

    // Looks up the n-th entry of the COM menu through MainMenus, so comEntry(1) is the COM 1 entry
    // whose caption and tool tip the tests check.
    QAction* comEntry(int n) { return MainMenus::entry(window, QStringLiteral("mnuCom"), n); }
    // Emits aboutToShow directly, playing the user opening the menu; the listings counter shows
    // that ComPortMenu lists the ports in answer to this signal.
    void OpenMenu() { window.findChild<QMenu*>(QStringLiteral("mnuCom"))->aboutToShow(); }
    // Each call bumps listings and returns the current contents of present, so a test can change
    // present between openings and see whether the menu rebuilt its entries.
    ComPortMenu::PortLister Lister() {
        return [this] {
            ++listings;
            return present;
        };
    }
    // Collects, in menu order, the captions of the entries ComPortMenu added for devices; the COM
    // number entries keep their own captions and are not among them.
    QStringList Captions(const ComPortMenu& menu) const {
        QStringList captions;
        for (QAction* entry : menu.DeviceEntries())
            captions << entry->text();
        return captions;
    }

    // Declared first because members are built in declaration order, so the application exists
    // before MenuWindow constructs its QMainWindow.
    QApplication& app = CloneTestApp(); // before any widget
    QTemporaryDir folder;
    MenuWindow commandWindow;
    QMainWindow& window = commandWindow.mainWindow;
    // MainMenus builds its menus into this window; the menu under test is handed menus.com.
    MainMenus menus{window};
    SerialPortMap ports;
    // One port without a description and one with, so both caption forms appear: the bare path,
    // and the path followed by two blanks and the description in parentheses.
    std::vector<SerialPortEntry> present = {{"/dev/ttyS0", ""},
                                            {"/dev/ttyUSB0", "FT232R USB UART (FTDI)"}};
    int listings = 0;
};

TEST_F(CloneComPortMenuTest, ListsThePortsPresentAndTheCurrentDeviceWithTheNumbersTips) {
    // Building the menu lists nothing yet, but the COM1 tool tip already names the configured
    // path, which needs no listing.
    ComPortMenu menu(commandWindow, menus.com, ports, Lister());
    // The ports are listed when the menu opens, not while the window starts.
    EXPECT_EQ(listings, 0);
    EXPECT_TRUE(menu.DeviceEntries().empty());
    EXPECT_EQ(comEntry(1)->toolTip(), "COM1: /dev/pts/9");

    // The first opening lists once; captions follow the lister's order, and the COM1 device, which
    // the lister does not report, is appended last and checked as the current number's device.
    OpenMenu();
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(Captions(menu),
              QStringList({"/dev/ttyS0", "/dev/ttyUSB0  (FT232R USB UART (FTDI))", "/dev/pts/9"}));
    EXPECT_TRUE(menu.DeviceEntries()[2]->isChecked());
    EXPECT_FALSE(menu.DeviceEntries()[0]->isChecked());
    EXPECT_EQ(comEntry(1)->toolTip(), "COM1: /dev/pts/9");
    // COM2 has no configured path and the empty device folder yields no adapter, so its tip says
    // none was found.
    EXPECT_EQ(comEntry(2)->toolTip(), "COM2: no serial adapter found for this number");
    EXPECT_EQ(comEntry(1)->text(), "COM &1"); // the entries keep their own captions

    // With the USB adapter gone, opening again rebuilds the list instead of adding to it.
    present.pop_back();
    OpenMenu();
    EXPECT_EQ(Captions(menu), QStringList({"/dev/ttyS0", "/dev/pts/9"}));
}

TEST_F(CloneComPortMenuTest, ChoosingAListedPortMakesItTheDeviceOfTheCurrentNumber) {
    commandWindow.comPortNo = 3;
    ComPortMenu menu(commandWindow, menus.com, ports, Lister());
    OpenMenu();
    // With COM 3 current and no path of its own, only the two listed ports appear; COM1's path is
    // left out because it belongs to another number.
    ASSERT_EQ(menu.DeviceEntries().size(), 2u); // COM 3 has no device, so nothing is added

    // Triggering the second entry stores its path for the current number only: COM1 keeps its
    // path, and COM3's tip and the check mark follow the choice.
    menu.DeviceEntries()[1]->trigger();

    EXPECT_EQ(ports.configuredPath(3), "/dev/ttyUSB0");
    EXPECT_EQ(ports.configuredPath(1), "/dev/pts/9");
    EXPECT_EQ(comEntry(3)->toolTip(), "COM3: /dev/ttyUSB0");
    EXPECT_TRUE(menu.DeviceEntries()[1]->isChecked());
    EXPECT_FALSE(menu.DeviceEntries()[0]->isChecked());

    // Switching to COM 1 through its own entry moves the check away from the USB entry, because
    // that number has a different device.
    commandWindow.comPortNo = 1; // the window takes COM 1, which stands for another device
    comEntry(1)->trigger();
    EXPECT_FALSE(menu.DeviceEntries()[1]->isChecked());
}

TEST_F(CloneComPortMenuTest, OtherDeviceOffersThePresentPortsAndKeepsAChosenPath) {
    commandWindow.comPortNo = 1;
    ComPortMenu menu(commandWindow, menus.com, ports, Lister());
    OpenMenu();
    QAction* other = window.findChild<QAction*>(QStringLiteral("mnuComOtherDevice"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text(), QStringLiteral("Other Device…"));
    // The Other Device entry comes after the listed ports in the menu's action list.
    const QList<QAction*> shown = window.findChild<QMenu*>(QStringLiteral("mnuCom"))->actions();
    EXPECT_EQ(shown.back(), other); // below the listed ports

    std::vector<SerialPortEntry> offered;
    std::string current;
    std::optional<std::string> answer = "/dev/serial/by-id/usb-cable-if00-port0";
    // Replaces the dialog with a lambda that records the offered ports and the current path, then
    // returns answer; an empty optional plays Cancel.
    menu.setDeviceAsker(
        [&](QWidget*, const std::vector<SerialPortEntry>& list, const std::string& now) {
            offered = list;
            current = now;
            return answer;
        });
    other->trigger();
    // Only the listed ports are offered; the configured COM1 path arrives separately as the
    // current path.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].description, "FT232R USB UART (FTDI)");
    EXPECT_EQ(current, "/dev/pts/9");
    // The returned path becomes COM1's device and is shown checked as the last entry.
    EXPECT_EQ(ports.configuredPath(1), *answer);
    EXPECT_EQ(Captions(menu).back(), QString::fromStdString(*answer));
    EXPECT_TRUE(menu.DeviceEntries().back()->isChecked());

    const std::string before = *answer;
    answer.reset(); // Cancel
    other->trigger();
    // A cancelled ask leaves the configured path as it was.
    EXPECT_EQ(ports.configuredPath(1), before);
}

// The path field: a listed port stands for its bare path, typed text is taken without
// surrounding blanks, and OK waits for a path.
TEST(OtherDeviceDialog, TakesAListedPortOrATypedPath) {
    // A QApplication must exist before the dialog is created; the cast to void only marks the
    // reference as used.
    QApplication& app = CloneTestApp();
    (void)app;
    const std::vector<SerialPortEntry> present = {{"/dev/ttyS0", ""},
                                                  {"/dev/ttyUSB0", "FT232R USB UART"}};
    // The second argument is the current path: the field starts with it, and OK starts enabled
    // because it is not empty.
    frmOtherDevice dialog(present, "/dev/pts/4");
    auto* field = dialog.findChild<QComboBox*>(QStringLiteral("cboOtherDevice_Path"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_EQ(field->count(), 2);
    EXPECT_EQ(field->itemText(1), QStringLiteral("/dev/ttyUSB0  (FT232R USB UART)"));
    EXPECT_EQ(dialog.DevicePath(), "/dev/pts/4");
    EXPECT_TRUE(ok->isEnabled());

    const struct {
        const char* typed;
        std::string path;
    } cases[] = {{"  /dev/ttyACM1 ", "/dev/ttyACM1"},
                 {"/dev/ttyUSB0  (FT232R USB UART)", "/dev/ttyUSB0"},
                 {"   ", ""}};
    // Surrounding blanks are trimmed, a listed caption is reduced to its path, and text of blanks
    // only gives an empty path that disables OK.
    for (const auto& c : cases) {
        field->setEditText(QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.DevicePath(), c.path) << c.typed;
        EXPECT_EQ(ok->isEnabled(), !c.path.empty()) << c.typed;
    }

    field->setCurrentIndex(1);
    // Emitting activated by hand plays the user's pick from the list, after which the field shows
    // the path without the description.
    emit field->activated(1); // picked from the list: the field shows the bare path
    EXPECT_EQ(field->currentText(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(dialog.DevicePath(), "/dev/ttyUSB0");
}

// The dialog as the window asks with it: OK gives the path in the field, Cancel nothing.
TEST(OtherDeviceDialog, AskGivesThePathOnOkAndNothingOnCancel) {
    QApplication& app = CloneTestApp();
    (void)app;
    // Runs once answering OK and once Cancel, each with its own timer.
    for (bool ok : {true, false}) {
        QTimer answer; // answers the dialog once its own event loop runs
        // Each zero-interval timeout looks for the modal dialog; until Ask's event loop shows it
        // there is none and the timer keeps firing, and once found the timer stops so the dialog
        // is answered only once.
        QObject::connect(&answer, &QTimer::timeout, [&answer, ok] {
            auto* dialog = qobject_cast<frmOtherDevice*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            answer.stop();
            // Typed with surrounding blanks, so the OK round also shows that Ask returns the
            // trimmed path.
            dialog->findChild<QComboBox*>()->setEditText(QStringLiteral(" /dev/ttyACM0 "));
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
        answer.start(0);
        // Ask blocks in the dialog's own event loop, which is where the timer's answer runs.
        const std::optional<std::string> path = frmOtherDevice::Ask(nullptr, {}, "/dev/pts/4");
        EXPECT_EQ(path, ok ? std::optional<std::string>("/dev/ttyACM0") : std::nullopt) << ok;
    }
}

} // namespace
