#pragma once

#include "App/Platform/IdleNotices.h"
#include "App/Platform/InputIdleSource.h"

#include <QObject>

struct ext_idle_notification_v1;
struct org_kde_kwin_idle_timeout;

namespace quillmark {

class WaylandConnection;

/**
 * Idle time from the compositor's idle protocol: ext-idle-notify-v1, else KDE's org_kde_kwin_idle
 * (all that Sway 1.7 offers). Both only say "no input for the timeout" and "input again", so ask
 * for the idle threshold as the timeout; IdleNotices turns that into seconds.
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
    void take(bool idle);

    WaylandConnection &m_connection;
    IdleNotices m_notices;
    ext_idle_notification_v1 *m_notification = nullptr;
    org_kde_kwin_idle_timeout *m_kdeTimeout = nullptr;
};

} // namespace quillmark
