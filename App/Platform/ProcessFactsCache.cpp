#include "App/Platform/ProcessFactsCache.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <limits>
#include <vector>

namespace quillmark {

namespace {

// Called directly: Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
int openPidfd(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return -1;
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0u));
}

// A pidfd becomes readable once its process has ended. An error counts as ended too: the facts
// are then read again, which is never wrong.
bool hasEnded(int pidfd)
{
    pollfd fd{pidfd, POLLIN, 0};
    return ::poll(&fd, 1, 0) != 0;
}

} // namespace

ProcessFactsCache::~ProcessFactsCache()
{
    for (const auto &[pid, kept] : m_kept)
        ::close(kept.pidfd);
}

const ProcessFacts &ProcessFactsCache::facts(qint64 pid, const std::function<ProcessFacts()> &read)
{
    if (const auto it = m_kept.find(pid); it != m_kept.end()) {
        if (!hasEnded(it->second.pidfd))
            return it->second.facts;
        ::close(it->second.pidfd);
        m_kept.erase(it);
    }
    // Held before reading, so the facts are those of the process the pidfd names even when the PID
    // was handed on just before.
    const int pidfd = openPidfd(pid);
    if (pidfd < 0) {
        m_unkept = read();
        return m_unkept;
    }
    forgetEnded();
    return m_kept.insert_or_assign(pid, Kept{pidfd, read()}).first->second.facts;
}

void ProcessFactsCache::forgetEnded()
{
    // One poll over every kept process; runs only when a new process is kept, so the cache never
    // holds more than the processes that still run.
    std::vector<pollfd> fds;
    fds.reserve(m_kept.size());
    for (const auto &[pid, kept] : m_kept)
        fds.push_back({kept.pidfd, POLLIN, 0});
    if (fds.empty() || ::poll(fds.data(), fds.size(), 0) <= 0)
        return;
    // Erasing keeps the order of the others, so fds[i] stays the i-th entry visited.
    std::size_t i = 0;
    for (auto it = m_kept.begin(); it != m_kept.end(); ++i) {
        if (fds[i].revents != 0) {
            ::close(it->second.pidfd);
            it = m_kept.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace quillmark
