#pragma once

#include "App/Platform/ProcessFacts.h"

#include <functional>
#include <unordered_map>

namespace quillmark {

/**
 * Keeps the facts of each process while it runs, so that focus moving back to a window does not
 * read /proc again. Each kept process is held by a pidfd: once it has ended, its PID is read
 * afresh, so a PID that the system hands to a new process is never answered with the old one's
 * facts. Where a process cannot be held (it is gone, or the kernel has no pidfds) nothing is kept.
 * Not thread-safe.
 */
class ProcessFactsCache
{
public:
    ProcessFactsCache() = default;
    ProcessFactsCache(const ProcessFactsCache &) = delete;
    ProcessFactsCache &operator=(const ProcessFactsCache &) = delete;
    ~ProcessFactsCache();

    /** The facts of process pid: the kept ones while that process runs, else what read returns.
        The reference stays valid until the next call. */
    const ProcessFacts &facts(qint64 pid, const std::function<ProcessFacts()> &read);

    /** How many processes are kept (for tests). */
    [[nodiscard]] std::size_t size() const { return m_kept.size(); }

private:
    struct Kept {
        int pidfd;
        ProcessFacts facts;
    };

    void forgetEnded();

    std::unordered_map<qint64, Kept> m_kept;
    ProcessFacts m_unkept;
};

} // namespace quillmark
