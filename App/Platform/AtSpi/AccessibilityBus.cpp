#include "App/Platform/AtSpi/AccessibilityBus.h"

#include "App/Platform/AtSpi/DirectBusConnection.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMutexLocker>
#include <QUuid>

namespace quillmark {

namespace {

const QString launcherServiceName = QString::fromLatin1(AccessibilityBus::launcherService);
const QString launcherPath = QStringLiteral("/org/a11y/bus");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString enabledProperty = QStringLiteral("IsEnabled");

/** Calls changed when the launcher says one of its properties changed, or another launcher
    took over. */
class LauncherStatusWatch : public QObject
{
    Q_OBJECT

public:
    LauncherStatusWatch(QDBusConnection session, std::function<void()> changed)
        : m_changed(std::move(changed))
        , m_owner(launcherServiceName, session, QDBusServiceWatcher::WatchForOwnerChange)
    {
        session.connect(launcherServiceName, launcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QDBusMessage)));
        connect(&m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { m_changed(); });
    }

public Q_SLOTS:
    void propertiesChanged(const QDBusMessage &) { m_changed(); }

private:
    std::function<void()> m_changed;
    QDBusServiceWatcher m_owner;
};

} // namespace

AccessibilityBus::AccessibilityBus(QDBusConnection sessionBus, int timeoutMs)
    : m_session(std::move(sessionBus))
    , m_timeoutMs(timeoutMs)
    , m_connectionName(QStringLiteral("quillmark-a11y-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_statusWatch(std::make_unique<LauncherStatusWatch>(m_session, [this] { forgetEnabled(); }))
{
}

AccessibilityBus::~AccessibilityBus()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

namespace {

std::optional<bool> enabledFrom(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

// Calls done with the reply on context's thread, unless context went first.
void whenAnswered(const QDBusPendingCall &call, QObject *context, std::function<void(const QDBusMessage &)> done)
{
    auto *watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

} // namespace

QDBusMessage AccessibilityBus::enabledCall(const QString &method) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(launcherServiceName, launcherPath, propertiesInterface, method);
    call << statusInterface << enabledProperty;
    return call;
}

std::optional<bool> AccessibilityBus::isEnabled() const
{
    quint64 changes = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (m_enabled)
            return m_enabled;
        changes = m_enabledChanges;
    }
    const std::optional<bool> enabled =
        enabledFrom(m_session.call(enabledCall(QStringLiteral("Get")), QDBus::Block, m_timeoutMs));
    QMutexLocker lock(&m_mutex);
    // a change told while the answer was on its way may have made it old
    if (enabled && changes == m_enabledChanges)
        m_enabled = enabled;
    return enabled;
}

void AccessibilityBus::forgetEnabled()
{
    QMutexLocker lock(&m_mutex);
    ++m_enabledChanges;
    m_enabled.reset();
}

void AccessibilityBus::readEnabled(QObject *context, std::function<void(std::optional<bool>)> done) const
{
    whenAnswered(m_session.asyncCall(enabledCall(QStringLiteral("Get")), m_timeoutMs), context,
                 [done = std::move(done)](const QDBusMessage &reply) { done(enabledFrom(reply)); });
}

QDBusMessage AccessibilityBus::enableCall() const
{
    QDBusMessage call = enabledCall(QStringLiteral("Set"));
    call << QVariant::fromValue(QDBusVariant(true));
    return call;
}

bool AccessibilityBus::enable()
{
    const bool done = m_session.call(enableCall(), QDBus::Block, m_timeoutMs).type() == QDBusMessage::ReplyMessage;
    forgetEnabled();
    return done;
}

void AccessibilityBus::enable(QObject *context, std::function<void(bool)> done)
{
    whenAnswered(m_session.asyncCall(enableCall(), m_timeoutMs), context,
                 [done = std::move(done)](const QDBusMessage &reply) { done(reply.type() == QDBusMessage::ReplyMessage); });
}

std::optional<QString> AccessibilityBus::address() const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(launcherServiceName, launcherPath, launcherServiceName,
                                                             QStringLiteral("GetAddress"));
    const QDBusMessage reply = m_session.call(call, QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QString text = reply.arguments().constFirst().toString();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QDBusConnection> AccessibilityBus::connection()
{
    QMutexLocker lock(&m_mutex);
    if (!m_connectedAddress.isEmpty()) {
        QDBusConnection existing(m_connectionName);
        if (existing.isConnected())
            return existing;
    }
    // the bus went away (its launcher restarted): ask for the address again
    return connectTo(address());
}

std::optional<QDBusConnection> AccessibilityBus::freshConnection()
{
    QMutexLocker lock(&m_mutex);
    return connectTo(address());
}

std::optional<QDBusConnection> AccessibilityBus::connectTo(const std::optional<QString> &busAddress)
{
    if (!m_connectedAddress.isEmpty()) {
        QDBusConnection existing(m_connectionName);
        if (existing.isConnected() && busAddress == m_connectedAddress)
            return existing;
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_connectedAddress.clear();
    }
    if (!busAddress)
        return std::nullopt;
    QDBusConnection made = QDBusConnection::connectToBus(*busAddress, m_connectionName);
    if (!made.isConnected()) {
        QDBusConnection::disconnectFromBus(m_connectionName);
        return std::nullopt;
    }
    m_connectedAddress = *busAddress;
    ++m_generation;
    return made;
}

std::unique_ptr<DirectBusConnection> AccessibilityBus::openDirectConnection()
{
    if (!connection())
        return nullptr;
    QString busAddress;
    {
        QMutexLocker lock(&m_mutex);
        busAddress = m_connectedAddress;
    }
    if (busAddress.isEmpty())
        return nullptr;
    return DirectBusConnection::open(busAddress, m_timeoutMs);
}

quint64 AccessibilityBus::generation() const
{
    QMutexLocker lock(&m_mutex);
    return m_generation;
}

} // namespace quillmark

#include "AccessibilityBus.moc"
