#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTest>

#include <memory>

namespace quillmark::testsupport {

/** How long a test waits for one step of a program that runs: a reply, a window's answer to input,
    a record written. Generous, because CI runs on a loaded machine; a condition that holds early
    costs nothing of it. */
inline constexpr int generousWaitMs = 20000;

/** How long a test waits for a heavy program to start: a browser's first page, a compositor's
    first frame, an app's first window. At a load of 15-20 on 8 cores, Firefox took over a minute
    to show its first page. */
inline constexpr int programStartMs = 150000;

/** Processes events until `condition` holds, for at most `timeoutMs`; whether it held. */
template<typename Condition>
[[nodiscard]] bool waitFor(Condition condition, int timeoutMs = generousWaitMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

/** Processes events for `windowMs` and says whether `condition` held all along: for what must not
    happen (a click that passes through, a signal that must not come). Fails at the first breach. */
template<typename Condition>
[[nodiscard]] bool holdsFor(Condition condition, int windowMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < windowMs) {
        if (!condition())
            return false;
        QTest::qWait(10);
    }
    return condition();
}

/** Processes events until every call queued on this thread so far has had its turn, which is
    the moment to check that one of them did nothing: posted calls run in the order they were
    queued, so a marker queued now runs after them. Whether the marker ran. */
[[nodiscard]] inline bool runQueuedCalls(int timeoutMs = generousWaitMs)
{
    // shared: a marker still queued after a timeout runs after this returned
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran] { return *ran; }, timeoutMs);
}

} // namespace quillmark::testsupport
