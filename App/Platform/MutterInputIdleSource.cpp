#include "App/Platform/MutterInputIdleSource.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMutterIdle, "quillmark.platform.idle")

namespace quillmark {

namespace {

QDBusMessage idleTimeCall()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    call.setAutoStartService(false);
    return call;
}

std::optional<double> secondsFrom(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong ms = reply.arguments().constFirst().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return ms / 1000.0;
}

} // namespace

MutterInputIdleSource::MutterInputIdleSource(QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus))
    , m_timeoutMs(timeoutMs)
{
    const std::optional<double> seconds = secondsFrom(m_bus.call(idleTimeCall(), QDBus::Block, m_timeoutMs));
    m_available = seconds.has_value();
    m_lastSeconds = seconds.value_or(0.0);
    if (!m_available)
        qCWarning(lcMutterIdle) << "GNOME's idle monitor does not answer; idle time is not available";
}

bool MutterInputIdleSource::isAvailable() const
{
    if (!m_available)
        ask();
    return m_available;
}

double MutterInputIdleSource::idleSeconds()
{
    ask();
    return m_available ? m_lastSeconds : 0.0;
}

void MutterInputIdleSource::ask() const
{
    // One call at a time: answers then come in the order they were asked.
    if (m_asking)
        return;
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(idleTimeCall(), m_timeoutMs), &m_replies);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_replies, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        take(secondsFrom(watcher->reply()));
    });
}

void MutterInputIdleSource::take(std::optional<double> seconds) const
{
    if (m_available && !seconds)
        qCWarning(lcMutterIdle) << "GNOME's idle monitor stopped answering";
    m_available = seconds.has_value();
    m_lastSeconds = seconds.value_or(0.0);
}

} // namespace quillmark
