#include "App/Platform/Portal/PortalMotionPreference.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quillmark {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeKey = QStringLiteral("AnimationDurationFactor");
// A desktop without a portal must not hold the island's start for long.
constexpr int readTimeoutMs = 2000;

// Read wraps the value in one variant more than SettingChanged does; take off every wrapper.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalMotionPreference::PortalMotionPreference(const QDBusConnection &sessionBus, QObject *parent)
    : MotionPreference(parent)
    , m_bus(sessionBus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QDBusMessage)));
    read(gnomeGroup, gnomeKey);
    read(kdeGroup, kdeKey);
}

void PortalMotionPreference::read(const QString &group, const QString &key)
{
    QDBusMessage message = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                          QStringLiteral("Read"));
    message << group << key;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, readTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        // An unknown key is an error reply: the desktop keeps no such setting, so nothing changes.
        if (!reply.isError())
            take(group, key, reply.argumentAt(0));
    });
}

void PortalMotionPreference::onSettingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3)
        take(arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2));
}

void PortalMotionPreference::take(const QString &group, const QString &key, const QVariant &wrapped)
{
    const bool before = reduce();
    const QVariant value = unwrapped(wrapped);
    if (group == gnomeGroup && key == gnomeKey)
        m_gnomeReduces = value.typeId() == QMetaType::Bool && !value.toBool();
    else if (group == kdeGroup && key == kdeKey) {
        // KDE's portal may hand the factor over as text; toDouble parses that strictly.
        bool isNumber = false;
        const double factor = value.toDouble(&isNumber);
        m_kdeReduces = isNumber && factor == 0;
    }
    else
        return;
    if (reduce() != before)
        Q_EMIT reduceChanged();
}

} // namespace quillmark
