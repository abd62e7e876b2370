#pragma once
#include "platform/SerialPortList.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class CloneCommands;
class QAction;
class QMainWindow;
class QMenu;
class SerialPortMap;

// The contents of the COM Port menu beyond its four numbered entries. Each "COM &n" entry
// tells (as its tool tip) which device the number stands for; below them the serial ports
// present on this computer are listed with their descriptions, together with the device path
// in use when it is not among them. Choosing a listed port makes its device path replace the
// numbered port; choosing a numbered entry returns to the numbered port.
//
// The numbered entries' check marks are the main window's; while a device path is in use,
// AdjustMarks takes them off and marks the device's entry instead.
class ComPortMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kNumberedPorts = 4;
    using PortLister = std::function<std::vector<SerialPortEntry>()>;

    ComPortMenu(QMainWindow& window, CloneCommands& commands, const SerialPortMap& portMap,
                PortLister listPorts = ListSerialPorts, QObject* parent = nullptr);

    // Re-reads the ports present and rebuilds the list (also done each time the menu opens).
    void Refresh();
    // Check marks of the menu and the port buttons for a device path in use; run after the
    // main window has set the numbered ones.
    void AdjustMarks();

    // The listed entries, in menu order ("mnuComDevice_0", ...).
    std::vector<QAction*> DeviceEntries() const;
    // "/dev/ttyUSB0  (FT232R USB UART)", or the bare path when there is no description.
    static QString DeviceCaption(const SerialPortEntry& port);

private:
    void ChooseDevice(const std::string& path);
    void ChooseNumbered(int number);
    void RefreshNumberedTips();

    QMainWindow& window_;
    CloneCommands& commands_;
    const SerialPortMap& portMap_;
    PortLister listPorts_;
    QMenu* menu_ = nullptr;
    QAction* separator_ = nullptr;
    std::vector<QAction*> deviceEntries_;
};
