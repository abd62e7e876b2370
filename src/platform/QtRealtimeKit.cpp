// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtRealtimeKit.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
const QString kInterface = QStringLiteral("org.freedesktop.RealtimeKit1");

} // namespace

// The default constructor leaves bus_ empty, so the system bus is reached only on the first call.
// Once gone_ is set, every later call returns null without trying again.
QDBusConnection* QtRealtimeKit::Bus() {
    if (gone_) {
        return nullptr;
    }
    if (!bus_) {
        bus_ = QDBusConnection::systemBus();
    }
    // A bus that is not connected, whether the system bus or the one given, is not asked again.
    if (!bus_->isConnected()) {
        gone_ = true;
        return nullptr;
    }
    // The pointer is to the connection held in bus_, so it lives as long as this object.
    return &*bus_;
}

// Only errors that mean the bus or service is missing or silent set gone_. Any other error, such
// as a refusal, leaves the service open to later questions.
void QtRealtimeKit::GiveUpIfGone(const QDBusMessage& reply) {
    const QDBusError::ErrorType type = QDBusError(reply).type();
    if (type == QDBusError::ServiceUnknown || type == QDBusError::NoReply ||
        type == QDBusError::Timeout || type == QDBusError::TimedOut ||
        type == QDBusError::Disconnected || type == QDBusError::NoServer) {
        gone_ = true;
    }
}

std::optional<QVariant> QtRealtimeKit::Property(const QString& name) {
    QDBusConnection* bus = Bus();
    if (bus == nullptr) {
        return std::nullopt;
    }
    // Properties are read through the standard Properties.Get call, which takes the interface and
    // the property's name as arguments.
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kInterface << name;
    // QDBus::Block makes the calling thread wait for the reply, for at most kTimeoutMs.
    const QDBusMessage reply = bus->call(get, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        GiveUpIfGone(reply);
        return std::nullopt;
    }
    // Get answers with the value wrapped in a D-Bus variant, which is unwrapped here.
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
}

std::optional<std::int32_t> QtRealtimeKit::MaxRealtimePriority() {
    const std::optional<QVariant> value = Property(QStringLiteral("MaxRealtimePriority"));
    bool ok = false;
    // ok stays false when no value came or it does not convert to an int, and the answer is then
    // empty.
    const int priority = value ? value->toInt(&ok) : 0;
    return ok ? std::optional<std::int32_t>(priority) : std::nullopt;
}

std::optional<std::int64_t> QtRealtimeKit::RTTimeUSecMax() {
    const std::optional<QVariant> value = Property(QStringLiteral("RTTimeUSecMax"));
    bool ok = false;
    const qlonglong usec = value ? value->toLongLong(&ok) : 0;
    return ok ? std::optional<std::int64_t>(usec) : std::nullopt;
}

bool QtRealtimeKit::MakeThreadRealtime(std::uint64_t threadId, std::uint32_t priority) {
    QDBusConnection* bus = Bus();
    if (bus == nullptr) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("MakeThreadRealtime"));
    // The arguments are cast to qulonglong and uint, so they go over the bus as unsigned 64-bit
    // and 32-bit integers.
    call << QVariant::fromValue(static_cast<qulonglong>(threadId))
         << QVariant::fromValue(static_cast<uint>(priority));
    const QDBusMessage reply = bus->call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        GiveUpIfGone(reply);
        return false;
    }
    // The method answers with no arguments, so any reply message counts as success.
    return true;
}
