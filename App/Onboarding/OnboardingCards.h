#pragma once

#include "App/Platform/NotificationPermission.h"

#include <QColor>
#include <QString>

namespace quillmark {

/** The tracking step's card. */
struct TrackingCardLook {
    QString symbol;
    QColor symbolColor;
    QString title;
    QString explanation;

    bool operator==(const TrackingCardLook &) const = default;
};

/**
 * On, off, or unable to see this desktop. While tracking cannot see the desktop the card never
 * says it is on, whatever the switch holds: it gives tracking's own reason, which names what is
 * missing on this desktop and what would help.
 */
[[nodiscard]] TrackingCardLook trackingCardLook(bool trackingEnabled, const QString &unavailableReason);

/** The extras step's notification card: its subtitle and trailing control. */
struct NotificationCardLook {
    enum class Control { none, checkMark, checkAgain };

    QString subtitle;
    Control control = Control::none;

    bool operator==(const NotificationCardLook &) const = default;
};

/** A desktop either has a notification service or not; nothing can be asked for, so there is no
    "Allow". Before the first read the card has no control. */
[[nodiscard]] NotificationCardLook notificationCardLook(NotificationPermission::Status status);

} // namespace quillmark
