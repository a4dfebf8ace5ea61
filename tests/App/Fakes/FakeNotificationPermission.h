#pragma once

#include "App/Platform/NotificationPermission.h"

#include <QList>

namespace quillmark {

/** Test double: reads wait until the test answers them. */
class FakeNotificationPermission : public NotificationPermission
{
public:
    void readStatus(std::function<void(Status)> done) override { m_waiting.append(std::move(done)); }

    [[nodiscard]] qsizetype waiting() const { return m_waiting.size(); }
    /** Answers every open read. */
    void answer(Status status)
    {
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto &done : waiting)
            done(status);
    }

private:
    QList<std::function<void(Status)>> m_waiting;
};

} // namespace quillmark
