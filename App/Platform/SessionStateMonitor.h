#pragma once

#include <QObject>

namespace quillmark {

/**
 * Sleep, wake and screen lock of the user's session.
 *
 * Lives on the main thread and watches from construction on. Signals are delivered on the main
 * thread; connect them directly, since goingToSleep relies on its receivers having finished.
 */
class SessionStateMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /** Whether the screen is locked now (read this when tracking starts: the lock may predate us). */
    [[nodiscard]] virtual bool isLocked() const = 0;

    /**
     * Lets the machine go to sleep. The monitor holds the system's sleep back (up to the system's
     * limit, a few seconds) from before goingToSleep until this is called, so that the asleep
     * interval reaches the database first. The monitor also calls it itself as soon as the
     * receivers of goingToSleep have returned, so a receiver that writes synchronously need not
     * call it. Calling it when nothing is held does nothing.
     */
    virtual void releaseSleepDelay() = 0;

Q_SIGNALS:
    /** The machine is about to sleep. */
    void goingToSleep();
    /** The machine woke from sleep (the screen may still be locked). */
    void wokeUp();
    /** The screen was locked (true) or unlocked (false); only on a real change. */
    void lockedChanged(bool locked);
};

} // namespace quillmark
