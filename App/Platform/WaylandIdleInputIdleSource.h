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
 * (all that Sway 1.7 offers). Both only say "no input for the timeout" and "input again", so the
 * seconds are known exactly from the timeout on: timeout plus the time since the compositor said
 * idle. Below it they are the time since the compositor said the user is back (or since we
 * started), which is never less than the truth only while under the timeout; they stay below it
 * until the compositor says idle. The idle threshold is therefore the timeout to ask for.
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
