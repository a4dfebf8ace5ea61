#pragma once

#include "App/Platform/NotificationSink.h"

#include <QList>

namespace quillmark {

/** Test double: keeps every notification posted, in order. */
class FakeNotificationSink : public NotificationSink
{
public:
    struct Notification {
        QString title;
        QString body;
        bool operator==(const Notification &) const = default;
    };

    void post(const QString &title, const QString &body) override { m_posted.append({title, body}); }

    [[nodiscard]] const QList<Notification> &posted() const { return m_posted; }

private:
    QList<Notification> m_posted;
};

} // namespace quillmark
