#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/**
 * What browser consent needs of the desktop's accessibility: the switch, and whether a browser's
 * windows can be read. AtSpiBrowserAccessibility is the real one.
 */
class BrowserAccessibility
{
public:
    virtual ~BrowserAccessibility() = default;

    /** Whether the desktop's accessibility is on; none when the bus does not answer. Any thread. */
    [[nodiscard]] virtual std::optional<bool> isEnabled() = 0;

    /** Switches accessibility on; false when that failed. Never switched off: other software
        may rely on it. Main thread. */
    virtual bool enable() = 0;

    /** Whether a window of this browser (desktop-file ID) belongs to a process that has an
        accessible application; false when the browser has no window; none when the bus does not
        answer. Main thread. */
    [[nodiscard]] virtual std::optional<bool> hasApplication(const QString &bundleId) = 0;

    /** Opens the desktop's accessibility settings when the desktop has a settings program for
        them; otherwise does nothing. Main thread. */
    virtual void openSettings() = 0;
};

} // namespace quillmark
