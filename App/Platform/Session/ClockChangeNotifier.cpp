#include "App/Platform/Session/ClockChangeNotifier.h"

#include "App/Platform/Session/SessionLog.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <utility>

#include <sys/timerfd.h>
#include <unistd.h>

namespace quillmark {

ClockChangeNotifier::ClockChangeNotifier(QObject *parent)
    : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0 || !arm()) {
        qCInfo(lcSession) << "The kernel gives no clock-change notification; steps are found by comparison only";
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ClockChangeNotifier::readable);
}

ClockChangeNotifier::~ClockChangeNotifier()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ClockChangeNotifier::arm()
{
    // An absolute expiry that never comes: the fd only ever wakes because the clock was set.
    itimerspec never{};
    never.it_value.tv_sec = std::numeric_limits<time_t>::max();
    return ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

void ClockChangeNotifier::readable()
{
    std::uint64_t expirations = 0;
    // ECANCELED is the notification; a read also clears the cancelled state, after which the
    // timer must be armed again to hear of the next set.
    const ssize_t got = ::read(m_fd, &expirations, sizeof expirations);
    if (got >= 0 || errno != ECANCELED)
        return;
    if (!arm())
        qCWarning(lcSession) << "Re-arming the clock-change notification failed; steps are found by comparison only";
    Q_EMIT clockSet();
}

} // namespace quillmark
