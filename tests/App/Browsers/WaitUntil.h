#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace quillmark::test {

/** Runs the event loop until condition holds; false when it still does not after timeoutMs. */
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace quillmark::test
