#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace quillmark {

/**
 * What browser consent needs of the desktop's accessibility: the switch, and whether a browser's
 * windows can be read. AtSpiBrowserAccessibility is the real one.
 */
class BrowserAccessibility
{
public:
    virtual ~BrowserAccessibility() = default;

    /** Whether the desktop's accessibility is on; none when the bus does not answer. Blocks: for
        a worker thread. */
    [[nodiscard]] virtual std::optional<bool> isEnabled() = 0;

    /** The switch (none: the bus did not answer) and, while it is on, whether a window of this
        browser (desktop-file ID) belongs to a process with an accessible application: false when
        the browser has no window, none when the bus did not answer or the switch is not on. */
    struct BrowserReading {
        std::optional<bool> enabled;
        std::optional<bool> reachable;
    };

    /** Reads the switch without waiting; done runs on context's thread, not once context is gone.
        Main thread. */
    virtual void readEnabled(QObject *context, std::function<void(std::optional<bool>)> done) = 0;

    /** Reads what status needs of this browser off the main thread (the bus or the browser may be
        slow or hung); done runs on context's thread, not once context is gone. Main thread. */
    virtual void readBrowser(const QString &bundleId, QObject *context, std::function<void(BrowserReading)> done) = 0;

    /** Switches accessibility on without waiting; done receives false when that failed, and is not
        called once context is gone. Never switched off: other software may rely on it. Main
        thread. */
    virtual void enable(QObject *context, std::function<void(bool)> done) = 0;

    /** Opens the desktop's accessibility settings when the desktop has a settings program for
        them; otherwise does nothing. Main thread. */
    virtual void openSettings() = 0;
};

} // namespace quillmark
