#include "App/Platform/Session/BusNameOwnerGate.h"

#include "App/Platform/ProcessExecutable.h"
#include "App/Platform/Session/SessionLog.h"

#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

namespace quillmark {

namespace {

// A caller that opens connection after connection must not grow the log, or this set, for ever.
constexpr qsizetype maxLoggedCallers = 64;
// The bus daemon answers at once; one that does not must not hold the thread.
constexpr int busDaemonTimeoutMs = 1000;

QDBusMessage busDaemonCall(const QString &method, const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), method);
    call << name;
    return call;
}

} // namespace

BusNameOwnerGate::BusNameOwnerGate(QDBusConnection bus, QString wellKnownName)
    : m_bus(std::move(bus))
    , m_name(std::move(wellKnownName))
    , m_watcher(m_name, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Subscribed before asking, so no change is missed; a change that comes after the answer
    // but happened before it names the owner the answer named.
    QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, &m_watcher,
                     [this](const QString &, const QString &, const QString &newOwner) { takeOwner(newOwner); });
    // Asked at once, while the owner is there to tell which program the desktop's is.
    const QDBusReply<QString> owner = m_bus.call(
        busDaemonCall(QStringLiteral("GetNameOwner"), m_name), QDBus::Block, busDaemonTimeoutMs);
    // An error here means nobody owns the name.
    takeOwner(owner.isValid() ? owner.value() : QString());
}

void BusNameOwnerGate::takeOwner(const QString &uniqueName)
{
    m_owner = uniqueName;
    m_ownerBelieved = false;
    if (m_owner.isEmpty())
        return;
    const QString program = programOf(m_owner);
    if (!m_program) {
        m_program = program;
        m_ownerBelieved = true;
        return;
    }
    m_ownerBelieved = !program.isEmpty() && program == *m_program;
    if (!m_ownerBelieved) {
        const auto named = [](const QString &path) { return path.isEmpty() ? QStringLiteral("an unknown program") : path; };
        qCWarning(lcSession).noquote() << QStringLiteral("%1 was taken by %2 running %3 instead of %4: it is not believed")
                                                  .arg(m_name, m_owner, named(program), named(*m_program));
    }
}

QString BusNameOwnerGate::programOf(const QString &uniqueName)
{
    const QDBusReply<uint> pid = m_bus.call(busDaemonCall(QStringLiteral("GetConnectionUnixProcessID"), uniqueName),
                                            QDBus::Block, busDaemonTimeoutMs);
    if (!pid.isValid())
        return {};
    return processExecutable(QStringLiteral("/proc/") + QString::number(pid.value()));
}

bool BusNameOwnerGate::isOwner(const QString &uniqueName) const
{
    return m_ownerBelieved && !uniqueName.isEmpty() && uniqueName == m_owner;
}

bool BusNameOwnerGate::admit(const QDBusContext &context)
{
    Q_ASSERT(context.calledFromDBus());
    const QDBusMessage &message = context.message();
    if (isOwner(message.service()))
        return true;
    if (message.type() == QDBusMessage::MethodCallMessage) {
        context.sendErrorReply(QDBusError::AccessDenied,
                               QStringLiteral("Only the owner of %1 may call this method.").arg(m_name));
    }
    if (m_loggedCallers.size() < maxLoggedCallers && !m_loggedCallers.contains(message.service())) {
        m_loggedCallers.insert(message.service());
        qCWarning(lcSession).noquote()
            << "Refused" << message.interface() + u'.' + message.member() << "from" << message.service()
            << "which is not" << m_name << "of this desktop";
    }
    return false;
}

} // namespace quillmark
