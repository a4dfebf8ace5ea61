#pragma once

#include "tests/App/Support/ChildProcess.h"

#include <QString>

#include <optional>

namespace quillmark::testsupport {

/**
 * A top-level window of another process (the quillmark-test-window helper), with the WM_CLASS and
 * other properties a real application's window would carry. Needs a started TestDisplay.
 *
 *     TestWindow alpha, other;
 *     ASSERT_TRUE(alpha.open("Alpha"));
 *     ASSERT_TRUE(other.open(TestWindow::Options().withClass("Beta").withNetWmPid(0)));
 *     display.activate(alpha.windowIdText());
 */
class TestWindow
{
public:
    struct Options {
        QString wmClass = QStringLiteral("QuillmarkTestWindow");
        QString wmInstance = QStringLiteral("quillmark-test-window");
        QString gtkApplicationId; // empty: not set
        /** _NET_WM_PID: none means the helper's own pid; 0 leaves the property unset (then only
            the X-Resource extension knows the owner). */
        std::optional<qint64> netWmPid;
        QString windowType; // an atom name ("_NET_WM_WINDOW_TYPE_DOCK"); empty: not set
        QString state;      // an atom name ("_NET_WM_STATE_SKIP_TASKBAR"); empty: not set

        Options &withClass(const QString &value) { wmClass = value; return *this; }
        Options &withInstance(const QString &value) { wmInstance = value; return *this; }
        Options &withGtkApplicationId(const QString &value) { gtkApplicationId = value; return *this; }
        Options &withNetWmPid(qint64 value) { netWmPid = value; return *this; }
        Options &withWindowType(const QString &value) { windowType = value; return *this; }
        Options &withState(const QString &value) { state = value; return *this; }
    };

    /** Opens the window and waits until it is mapped; false when the helper failed. */
    bool open(const Options &options);
    /** Opens a window of WM_CLASS class wmClass with the other options as they come. */
    bool open(const QString &wmClass) { return open(Options().withClass(wmClass)); }
    /** Closes the window by ending its process. */
    void close();
    /** Waits until `count` keys in all were pressed in the window since it opened; false when
        fewer came within timeoutMs. */
    bool waitForKeys(int count, int timeoutMs = 10000);

    [[nodiscard]] quint32 windowId() const { return m_windowId; }
    /** The id as xdotool takes it. */
    [[nodiscard]] QString windowIdText() const { return QString::number(m_windowId); }
    /** The process that owns the window. */
    [[nodiscard]] qint64 pid() const { return m_process.pid(); }

private:
    ChildProcess m_process;
    quint32 m_windowId = 0;
    int m_keys = 0;
};

} // namespace quillmark::testsupport
