#pragma once

#include "App/Platform/InputIdleSource.h"

#include <QObject>

#include <chrono>
#include <optional>

struct ext_idle_notification_v1;
struct org_kde_kwin_idle_timeout;

namespace quillmark {

class WaylandConnection;

/**
 * Idle time from the compositor's idle protocol: ext-idle-notify-v1, else KDE's org_kde_kwin_idle
 * (all that Sway 1.7 offers). Both only say "no input for the timeout" and "input again", so ask
 * for the idle threshold as the timeout. Once idle, the seconds are exact: the timeout plus the
 * time since the compositor said so. Before that they are the time since the user came back (or
 * since we started) while that is under the timeout, else 0: always under the timeout, and dating
 * a return at the input that ended the idle time.
 *
 * A compositor may hold idleness back while an app inhibits it (a video playing): that time counts
 * as active, as the desktop itself treats it.
 */
class WaylandIdleInputIdleSource : public QObject, public InputIdleSource
{
    Q_OBJECT

public:
    /** connection must outlive the source. */
    WaylandIdleInputIdleSource(WaylandConnection &connection, double timeoutSeconds, QObject *parent = nullptr);
    ~WaylandIdleInputIdleSource() override;

    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] double idleSeconds() override;

private:
    using Clock = std::chrono::steady_clock;

    void setIdle(bool idle);

    WaylandConnection &m_connection;
    const double m_timeoutSeconds;
    ext_idle_notification_v1 *m_notification = nullptr;
    org_kde_kwin_idle_timeout *m_kdeTimeout = nullptr;
    bool m_isIdle = false;
    // When the compositor last said idle or back; our start before it said either.
    Clock::time_point m_changedAt = Clock::now();
};

} // namespace quillmark
