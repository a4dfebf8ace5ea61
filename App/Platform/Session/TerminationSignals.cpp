#include "App/Platform/Session/TerminationSignals.h"

#include "App/Platform/Session/SessionLog.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

namespace quillmark {

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGINT, SIGHUP};

struct Arrival {
    int signalNumber;
    timespec at;
};

// [0] is written by the handler, [1] read by the event loop.
int s_sockets[2] = {-1, -1};
struct sigaction s_previous[std::size(handledSignals)];

void onSignal(int signalNumber)
{
    // Only async-signal-safe calls here.
    const int savedErrno = errno;
    Arrival arrival{signalNumber, {}};
    clock_gettime(CLOCK_MONOTONIC, &arrival.at);
    [[maybe_unused]] const ssize_t written = ::write(s_sockets[0], &arrival, sizeof arrival);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    Q_ASSERT_X(s_sockets[0] < 0, "TerminationSignals", "only one instance per process");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_sockets) != 0) {
        qCWarning(lcSession) << "cannot watch termination signals:" << strerror(errno);
        s_sockets[0] = s_sockets[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(s_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(handledSignals); ++i)
        sigaction(handledSignals[i], &action, &s_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (s_sockets[0] < 0)
        return;
    for (size_t i = 0; i < std::size(handledSignals); ++i)
        sigaction(handledSignals[i], &s_previous[i], nullptr);
    delete m_notifier;
    ::close(s_sockets[0]);
    ::close(s_sockets[1]);
    s_sockets[0] = s_sockets[1] = -1;
}

void TerminationSignals::onReadable()
{
    Arrival arrival{};
    bool any = false;
    Arrival first{};
    while (::read(s_sockets[1], &arrival, sizeof arrival) == ssize_t(sizeof arrival)) {
        if (!any)
            first = arrival;
        any = true;
    }
    if (!any || m_received)
        return;
    m_received = true;
    qCInfo(lcSession) << "quitting on signal" << first.signalNumber;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double secondsAgo = double(now.tv_sec - first.at.tv_sec) + double(now.tv_nsec - first.at.tv_nsec) / 1e9;
    Q_EMIT received(first.signalNumber, std::max(0.0, secondsAgo));
    QCoreApplication::quit();
}

} // namespace quillmark
