#pragma once

#include "App/Platform/SessionStateMonitor.h"

namespace quillmark {

/** Test double: the test drives sleep, wake and lock and can see whether sleep is held back. */
class FakeSessionStateMonitor : public SessionStateMonitor
{
    Q_OBJECT

public:
    using SessionStateMonitor::SessionStateMonitor;

    [[nodiscard]] bool isLocked() const override { return m_locked; }
    void releaseSleepDelay() override { m_holdingSleep = false; }

    /** Emits goingToSleep with sleep held back, then lets it go, as the real monitor does. */
    void simulateSleep()
    {
        m_holdingSleep = true;
        Q_EMIT goingToSleep();
        releaseSleepDelay();
    }
    void simulateWake() { Q_EMIT wokeUp(); }
    /** Stores the lock state and emits lockedChanged when it differs. */
    void setLocked(bool locked)
    {
        if (locked == m_locked)
            return;
        m_locked = locked;
        Q_EMIT lockedChanged(m_locked);
    }
    /** True only while a goingToSleep receiver runs and has not released the delay. */
    [[nodiscard]] bool isHoldingSleep() const { return m_holdingSleep; }

private:
    bool m_locked = false;
    bool m_holdingSleep = false;
};

} // namespace quillmark
