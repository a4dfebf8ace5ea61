#include "App/Platform/BusNameOwnerGate.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCallerCheck, "quillmark.platform.callers")

namespace quillmark {

namespace {

// A caller that opens connection after connection must not grow the log, or this set, for ever.
constexpr qsizetype maxLoggedCallers = 64;

} // namespace

BusNameOwnerGate::BusNameOwnerGate(QDBusConnection bus, QString wellKnownName)
    : m_name(std::move(wellKnownName))
    , m_watcher(m_name, bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Subscribed before asking, so no change is missed. A change is never older than the answer it
    // replaces: one the bus sent before answering is what the answer says anyway.
    QObject::connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, &m_watcher,
                     [this](const QString &, const QString &, const QString &newOwner) {
                         m_firstQuery.reset();
                         m_owner = newOwner;
                     });
    if (bus.interface())
        m_firstQuery = bus.interface()->asyncCall(QStringLiteral("GetNameOwner"), m_name);
}

void BusNameOwnerGate::settleFirstQuery()
{
    if (!m_firstQuery)
        return;
    m_firstQuery->waitForFinished();
    const QDBusPendingReply<QString> reply = *m_firstQuery;
    // An error here means nobody owns the name.
    m_owner = reply.isValid() ? reply.value() : QString();
    m_firstQuery.reset();
}

bool BusNameOwnerGate::isOwner(const QString &uniqueName)
{
    settleFirstQuery();
    return !uniqueName.isEmpty() && uniqueName == m_owner;
}

bool BusNameOwnerGate::admit(const QDBusContext &context)
{
    Q_ASSERT(context.calledFromDBus());
    const QDBusMessage &message = context.message();
    if (isOwner(message.service()))
        return true;
    context.sendErrorReply(QDBusError::AccessDenied,
                           QStringLiteral("Only the owner of %1 may call this method.").arg(m_name));
    if (m_loggedCallers.size() < maxLoggedCallers && !m_loggedCallers.contains(message.service())) {
        m_loggedCallers.insert(message.service());
        qCWarning(lcCallerCheck).noquote()
            << "Refused" << message.interface() + u'.' + message.member() << "from" << message.service()
            << "which does not own" << m_name;
    }
    return false;
}

} // namespace quillmark
