// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtRealtimeKit.h"

#include "support/QtTestApp.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QThread>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

// Passed to posix_spawn so the bus daemon inherits the test's environment.
extern char** environ;

namespace {

// Used as the bus name, as the interface of MakeThreadRealtime, and as the interface argument to
// Properties.Get, which the fake checks.
const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
// The bus test skips itself when this path does not exist.
const char* const kDaemon = "/usr/bin/dbus-daemon";

// A message bus of the test's own, ended by its PID.
class PrivateBus {
public:
    // With --nofork the spawned process is the daemon itself, so pid_ can end it. The constructor
    // then polls every 10 ms, for up to 10 s, until the socket file appears, because connecting
    // before the daemon listens would fail. A timeout is not reported here; the test's isConnected
    // assertion catches it.
    explicit PrivateBus(const std::string& socket) : address_("unix:path=" + socket) {
        std::string config = "--session";
        std::string nofork = "--nofork";
        std::string nopidfile = "--nopidfile";
        std::string address = "--address=" + address_;
        char* argv[] = {const_cast<char*>(kDaemon), config.data(),  nofork.data(),
                        nopidfile.data(),           address.data(), nullptr};
        // If the spawn fails, pid_ goes back to -1 so the destructor signals nothing.
        if (::posix_spawn(&pid_, kDaemon, nullptr, nullptr, argv, environ) != 0) {
            pid_ = -1;
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // SIGTERM followed by waitpid reaps the daemon, so it does not outlive the test.
    ~PrivateBus() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return QString::fromStdString(address_); }

private:
    std::string address_;
    pid_t pid_ = -1;
};

// The service as it answers on the bus: its two properties, and MakeThreadRealtime taking a
// 64-bit thread id and a 32-bit priority ("tu").
class FakeRealtimeKitService : public QDBusVirtualObject {
public:
    // Answers only Properties.Get for the two known properties and MakeThreadRealtime with
    // signature "tu". Any other message returns false, leaving it unhandled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> args = message.arguments();
        if (message.interface() == "org.freedesktop.DBus.Properties" && message.member() == "Get" &&
            args.size() == 2 && args[0].toString() == kService) {
            QVariant value;
            if (args[1].toString() == "MaxRealtimePriority") {
                value = QVariant::fromValue(static_cast<int>(20));
            } else if (args[1].toString() == "RTTimeUSecMax") {
                value = QVariant::fromValue(static_cast<qlonglong>(200000));
            } else {
                return false;
            }
            // Properties.Get returns a variant on the wire, so the value is wrapped in a
            // QDBusVariant.
            return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        }
        if (message.interface() == kService && message.member() == "MakeThreadRealtime" &&
            message.signature() == "tu") {
            // The mutex is needed because handleMessage runs on the service thread while request()
            // is read from the test thread.
            const std::lock_guard<std::mutex> lock(mutex_);
            request_ = {args[0].toULongLong(), args[1].toUInt()};
            return connection.send(message.createReply());
        }
        return false;
    }
    QString introspect(const QString&) const override { return {}; }

    std::pair<qulonglong, uint> request() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return request_;
    }

private:
    mutable std::mutex mutex_;
    std::pair<qulonglong, uint> request_{0, 0};
};

TEST(QtRealtimeKitTest, AsksTheServiceOnTheBusInItsOwnTerms) {
    if (!std::filesystem::exists(kDaemon)) {
        GTEST_SKIP() << "no dbus-daemon";
    }
    QtTestApp();
    TempFolder folder;
    PrivateBus bus(folder.file("bus"));
    QDBusConnection serviceBus = QDBusConnection::connectToBus(bus.address(), "service");
    ASSERT_TRUE(serviceBus.isConnected());
    // The service answers from a thread of its own while the kit waits for it.
    QThread serviceThread;
    FakeRealtimeKitService service;
    // Moved before registration, so the object already lives on serviceThread when the first call
    // arrives.
    service.moveToThread(&serviceThread);
    serviceThread.start();
    ASSERT_TRUE(serviceBus.registerService(kService));
    ASSERT_TRUE(serviceBus.registerVirtualObject(kPath, &service));

    // A second connection under its own name, so the kit's calls travel over the bus rather than
    // within the service's connection.
    QtRealtimeKit kit(QDBusConnection::connectToBus(bus.address(), "client"));
    EXPECT_EQ(kit.MaxRealtimePriority(), 20);
    EXPECT_EQ(kit.RTTimeUSecMax(), 200000);
    // The id has bits above the low 32, so a truncation of the 64-bit argument would show up as a
    // wrong recorded request.
    EXPECT_TRUE(kit.MakeThreadRealtime(0x1234567890ULL, 3));
    EXPECT_EQ(service.request(), std::make_pair(qulonglong{0x1234567890ULL}, uint{3}));

    // Gone from the bus: nothing is answered, and the kit does not wait for it again.
    serviceBus.unregisterObject(kPath);
    ASSERT_TRUE(serviceBus.unregisterService(kService));
    EXPECT_FALSE(kit.MaxRealtimePriority().has_value());
    ASSERT_TRUE(serviceBus.registerService(kService));
    ASSERT_TRUE(serviceBus.registerVirtualObject(kPath, &service));
    // Because the service is registered again here, the false must come from the kit remembering
    // the earlier unanswered call, not from an absent service.
    EXPECT_FALSE(kit.MakeThreadRealtime(1, 1));

    // Teardown order: the object is unregistered before its thread stops, then moved back so it is
    // destroyed on the thread that owns it, and finally both named connections are dropped.
    serviceBus.unregisterObject(kPath);
    serviceThread.quit();
    serviceThread.wait();
    service.moveToThread(QThread::currentThread());
    QDBusConnection::disconnectFromBus("service");
    QDBusConnection::disconnectFromBus("client");
}

TEST(QtRealtimeKitTest, NoBusAnswersNothing) {
    QtTestApp();
    QtRealtimeKit kit(
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "nowhere"));
    EXPECT_FALSE(kit.MaxRealtimePriority().has_value());
    EXPECT_FALSE(kit.RTTimeUSecMax().has_value());
    EXPECT_FALSE(kit.MakeThreadRealtime(1, 1));
    QDBusConnection::disconnectFromBus("nowhere");
}

} // namespace
