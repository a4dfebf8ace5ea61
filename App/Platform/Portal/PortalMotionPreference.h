#pragma once

#include "App/Platform/MotionPreference.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <optional>

namespace quillmark {

/**
 * Reduce Motion from the XDG desktop portal's Settings: GNOME's enable-animations false, or KDE's
 * AnimationDurationFactor 0. Read once at construction (asynchronously) and followed through
 * SettingChanged. Without a portal, or where the desktop keeps neither key, it stays off.
 */
class PortalMotionPreference : public MotionPreference
{
    Q_OBJECT

public:
    explicit PortalMotionPreference(const QDBusConnection &sessionBus = QDBusConnection::sessionBus(),
                                    QObject *parent = nullptr);

    [[nodiscard]] bool reduce() const override { return m_gnomeReduces || m_kdeReduces; }

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage &message);

private:
    void read(const QString &group, const QString &key);
    void take(const QString &group, const QString &key, const QVariant &value);

    QDBusConnection m_bus;
    bool m_gnomeReduces = false;
    bool m_kdeReduces = false;
};

} // namespace quillmark
