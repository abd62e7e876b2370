// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/IRealtimeKit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

#include <optional>

// RealtimeKit (org.freedesktop.RealtimeKit1) on the system bus, asked through Qt's D-Bus
// module. Each question waits at most kTimeoutMs. The bus is reached when first needed; a bus
// or service that is not there, or does not answer, is not asked again by this object.
class QtRealtimeKit : public IRealtimeKit {
public:
    static constexpr int kTimeoutMs = 1000;

    // On the system bus.
    QtRealtimeKit() = default;
    // On the bus given (tests serve a stand-in on a bus of their own).
    explicit QtRealtimeKit(const QDBusConnection& bus) : bus_(bus) {}

    std::optional<std::int32_t> MaxRealtimePriority() override;
    std::optional<std::int64_t> RTTimeUSecMax() override;
    bool MakeThreadRealtime(std::uint64_t threadId, std::uint32_t priority) override;

private:
    std::optional<QVariant> Property(const QString& name);
    // The bus, once reached; nothing when it cannot be or the service has not answered.
    QDBusConnection* Bus();
    // The service is not there or did not answer: leave it alone from now on.
    void GiveUpIfGone(const QDBusMessage& reply);

    std::optional<QDBusConnection> bus_;
    bool gone_ = false;
};
