// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SerialPortList.h"
#include "ui/commands/MenuEntries.h"
#include "ui/dialogs/frmOtherDevice.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class ICommandWindow;
class QAction;
class QMenu;
class SerialPortMap;

// The contents of the COM Port menu beyond its four numbered entries. Each "COM &n" entry
// tells (as its tool tip) which device the number stands for in the serial link's port map;
// below them the serial ports present on this computer are listed with their descriptions,
// with the current port's device added when it is not among them. Choosing a listed port
// makes it the device of the current port number; its entry carries the check mark while it
// is. The last entry, "Other Device…", asks for any device path for the current port number.
// The numbered entries' check marks stay the main window's.
class ComPortMenu : public QObject {
    Q_OBJECT
public:
    using PortLister = std::function<std::vector<SerialPortEntry>()>;

    // com: the COM Port menu with its numbered entries 1 … 4.
    ComPortMenu(ICommandWindow& window, const MenuEntries& com, SerialPortMap& portMap,
                PortLister listPorts = ListSerialPorts, QObject* parent = nullptr);

    // How "Other Device…" asks for the path (frmOtherDevice::Ask unless replaced).
    void setDeviceAsker(frmOtherDevice::Asker ask) { askDevice_ = std::move(ask); }
    QAction* OtherDeviceEntry() const { return otherDevice_; }
    // Asks for a device path and makes it the device of the current port number.
    void ChooseOtherDevice();

    // Re-reads the ports present and rebuilds the list; done each time the menu opens (and not
    // before, so the list is empty until then).
    void Refresh();
    // Marks the listed entry of the current port's device.
    void AdjustMarks();

    // The listed entries, in menu order ("mnuComDevice_0", ...); data() holds the path.
    std::vector<QAction*> DeviceEntries() const { return deviceEntries_; }

private:
    void ChooseDevice(const std::string& path);
    void RefreshNumberedTips();

    ICommandWindow& window_;
    MenuEntries com_;
    SerialPortMap& portMap_;
    PortLister listPorts_;
    QAction* separator_ = nullptr;
    QAction* otherDevice_ = nullptr;
    frmOtherDevice::Asker askDevice_ = frmOtherDevice::Ask;
    std::vector<QAction*> deviceEntries_;
};
