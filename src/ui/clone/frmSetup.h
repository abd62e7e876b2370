// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SerialPortList.h"
#include "ui/dialogs/frmOtherDevice.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class CloneCommands;
class ICloneWindow;
class QComboBox;
class QPushButton;
class clsRig_Master;
class frmCom;

// The initial setup dialog: asks the user to connect the transceiver and choose its port,
// then reads the radio's model information so that the band plan matches the radio. On
// success the version and options learned are stored in the profile at once and the window
// takes the port; a failure has been reported and the dialog stays for another try. Cancel
// changes nothing. However it closes, the main window is shown afterwards.
//
// The port list holds "COM1" … "COM4" (each with its device as tool tip), then the serial
// ports present. Choosing a present port makes it the device of the window's port number,
// kept only when the read succeeds. The last entry, "Other Device…", asks for any device path,
// which is then listed and chosen like a present port.
class frmSetup : public QDialog {
    Q_OBJECT
public:
    // The port a list entry stands for: a number, and a device that number is to open.
    struct PortChoice {
        std::int16_t number = 1;
        std::string devicePath; // "" = as the port map has it
    };

    // The profile and the port map are the port form's.
    frmSetup(CloneCommands& commands, ICloneWindow& window, clsRig_Master& master, frmCom& com,
             QWidget* parent = nullptr,
             const std::function<std::vector<SerialPortEntry>()>& listPorts = ListSerialPorts);

    // The instruction text, lines ending in CR LF.
    static std::string SetupText();
    // Horizontally centred, at 40 % of the free height of the screen.
    void PlaceOnScreen();
    // The port of the selected list entry.
    PortChoice SelectedPort() const;

    // How "Other Device…" asks for the path (frmOtherDevice::Ask unless replaced).
    void setDeviceAsker(frmOtherDevice::Asker ask) { askDevice_ = std::move(ask); }
    // A list entry chosen by the user: "Other Device…" asks for the path, and on Cancel the
    // entry chosen before comes back.
    void cboSetup_ComPort_Activated(int index);

    void cmdSetup_Ok_Click();
    void cmdSetup_Cancel_Click();

private:
    void BuildWidgets();
    void FillPortList(const std::vector<SerialPortEntry>& present);
    // The device path the list entry stands for ("" when none is known).
    std::string SelectedPortAt(int index) const;

    CloneCommands& commands_;
    ICloneWindow& window_;
    clsRig_Master& master_;
    frmCom& com_;
    QComboBox* cboSetup_ComPort_ = nullptr;
    QPushButton* cmdSetup_Ok_ = nullptr;
    QPushButton* cmdSetup_Cancel_ = nullptr;
    std::vector<SerialPortEntry> present_;
    frmOtherDevice::Asker askDevice_ = frmOtherDevice::Ask;
    int lastPortIndex_ = 0;
};
