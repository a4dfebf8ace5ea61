#include "App/Platform/Gnome/MutterInputIdleSource.h"

#include "App/Platform/Gnome/GnomeLog.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLoggingCategory>

#include <chrono>
#include <utility>

namespace quillmark {

namespace {

const QString service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString path = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString interface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

QDBusMessage monitorCall(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return call;
}

// No answer in time from a name that has an owner: the compositor is there, only busy.
bool isLate(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ErrorMessage && QDBusError(reply).type() == QDBusError::NoReply;
}

template<typename Number>
std::optional<Number> numberFrom(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || !reply.arguments().constFirst().canConvert<Number>())
        return std::nullopt;
    return reply.arguments().constFirst().value<Number>();
}

} // namespace

MutterInputIdleSource::MutterInputIdleSource(double thresholdSeconds, QDBusConnection sessionBus, int timeoutMs)
    : m_bus(std::move(sessionBus))
    , m_notices(thresholdSeconds)
    , m_owner(service, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Only the compositor's own signals are heard: QtDBus matches the sender to the name's owner.
    m_bus.connect(service, path, interface, QStringLiteral("WatchFired"), this, SLOT(handleWatchFired(uint)));
    connect(&m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &oldOwner, const QString &newOwner) {
                // Watches belong to the compositor that took them.
                if (!oldOwner.isEmpty())
                    lose();
                if (!newOwner.isEmpty())
                    ask();
            });
    const QDBusMessage reply = m_bus.call(monitorCall(QStringLiteral("GetIdletime")), QDBus::Block, timeoutMs);
    if (isLate(reply)) {
        // A Shell still starting, or a busy machine, answers late; the monitor is there all the
        // same. Active until its answer comes, which is told as a change.
        qCInfo(lcGnome) << "GNOME's idle monitor is slow to answer; active until it does";
        m_available = true;
        ask();
    } else if (!start(reply)) {
        qCWarning(lcGnome) << "GNOME's idle monitor does not answer; idle time is not available";
    }
}

bool MutterInputIdleSource::isAvailable() const
{
    return m_available;
}

double MutterInputIdleSource::idleSeconds()
{
    return m_available ? m_notices.idleSeconds() : 0.0;
}

void MutterInputIdleSource::ask()
{
    if (m_asking)
        return;
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(monitorCall(QStringLiteral("GetIdletime"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        const QDBusMessage reply = watcher->reply();
        if (isLate(reply)) {
            ask();
            return;
        }
        if (!start(reply) && std::exchange(m_available, false))
            qCWarning(lcGnome) << "GNOME's idle monitor does not answer; idle time is not available"
                               << reply.errorMessage();
        // The reader may have seen "active" meanwhile: it reads again now.
        if (onChange)
            onChange();
    });
}

// Where the user stands now, then the watch that says when the threshold is reached.
bool MutterInputIdleSource::start(const QDBusMessage &idleTimeReply)
{
    const std::optional<qulonglong> idleMs = numberFrom<qulonglong>(idleTimeReply);
    if (!idleMs)
        return false;
    using namespace std::chrono;
    const auto now = IdleNotices::Clock::now();
    const auto idle = duration_cast<IdleNotices::Clock::duration>(milliseconds(*idleMs));
    const auto threshold = duration_cast<IdleNotices::Clock::duration>(duration<double>(m_notices.timeoutSeconds()));
    if (idle >= threshold) {
        m_notices.take(true, now - idle + threshold);
        addWatch(QStringLiteral("AddUserActiveWatch"), {}, m_activeWatch);
    } else {
        m_notices.take(false, now - idle);
    }
    // A watch whose time has passed fires at once; being idle already, that notice is dropped.
    const auto thresholdMs = qulonglong(duration_cast<milliseconds>(threshold).count());
    addWatch(QStringLiteral("AddIdleWatch"), {QVariant::fromValue(thresholdMs)}, m_idleWatch);
    m_available = true;
    return true;
}

void MutterInputIdleSource::addWatch(const QString &method, const QVariantList &arguments, std::optional<uint> &id)
{
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(monitorCall(method, arguments)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, &id, method] {
        watcher->deleteLater();
        id = numberFrom<uint>(watcher->reply());
        if (!id)
            qCWarning(lcGnome) << "GNOME's idle monitor refused" << method << watcher->error().message();
    });
}

void MutterInputIdleSource::handleWatchFired(uint id)
{
    if (id == m_idleWatch && !m_notices.isIdle()) {
        m_notices.take(true);
        // Mutter ends a user-active watch when it fires: one for each idle time.
        addWatch(QStringLiteral("AddUserActiveWatch"), {}, m_activeWatch);
    } else if (id == m_activeWatch) {
        m_activeWatch.reset();
        if (!m_notices.isIdle())
            return;
        m_notices.take(false);
    } else {
        return;
    }
    if (onChange)
        onChange();
}

void MutterInputIdleSource::lose()
{
    if (m_available)
        qCWarning(lcGnome) << "GNOME's idle monitor went away; idle time is not available until it is back";
    m_available = false;
    m_idleWatch.reset();
    m_activeWatch.reset();
    m_notices.take(false);
}

} // namespace quillmark
