#include "App/Platform/MutterInputIdleSource.h"

#include <QDBusMessage>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcMutterIdle, "quillmark.platform.idle")

namespace quillmark {

MutterInputIdleSource::MutterInputIdleSource(QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus))
    , m_timeoutMs(timeoutMs)
{
    m_available = read().has_value();
    if (!m_available)
        qCWarning(lcMutterIdle) << "GNOME's idle monitor does not answer; idle time is not available";
}

bool MutterInputIdleSource::isAvailable() const
{
    if (!m_available)
        m_available = read().has_value();
    return m_available;
}

double MutterInputIdleSource::idleSeconds()
{
    const std::optional<double> seconds = read();
    if (m_available && !seconds)
        qCWarning(lcMutterIdle) << "GNOME's idle monitor stopped answering";
    m_available = seconds.has_value();
    return seconds.value_or(0.0);
}

std::optional<double> MutterInputIdleSource::read() const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong ms = reply.arguments().constFirst().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ms / 1000.0;
}

} // namespace quillmark
