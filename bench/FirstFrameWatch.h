#pragma once

#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

struct xcb_connection_t;

namespace quillmark::bench {

/**
 * Sees, from outside the program, when a window draws: every top-level window created on the
 * display gets a damage object (the X Damage extension), and the first drawing into one is its
 * first frame. Qt's windows have no background the server paints, so the map itself damages
 * nothing; what damages the window is the frame the program sends.
 */
class FirstFrameWatch
{
public:
    /** Connects to DISPLAY; ok() says whether it could watch. */
    FirstFrameWatch();
    ~FirstFrameWatch();
    FirstFrameWatch(const FirstFrameWatch &) = delete;
    FirstFrameWatch &operator=(const FirstFrameWatch &) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }

    /** Forgets what happened so far: the windows created and drawn before do not count. */
    void reset();
    /** Waits up to timeoutMs for the first drawing into a window created since reset() whose
        title is `title` (or ends with the rest of it, when it starts with "…"); its X id, or none. */
    std::optional<std::uint32_t> waitForNewWindow(const QString &title, int timeoutMs);
    /** Waits up to timeoutMs for a drawing of at least minWidth × minHeight into the window `id`
        (an existing one: a popup drawn inside it); whether it came. */
    bool waitForDrawing(std::uint32_t id, int minWidth, int minHeight, int timeoutMs);
    /** When the window `id`, created since reset(), was mapped, as seen while waiting for it; none
        when no MapNotify came to the root (only a window the window manager does not reparent,
        such as the island, is mapped there). */
    [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> mappedAt(std::uint32_t id) const;
    /** The window's size on the server. */
    [[nodiscard]] QSize size(std::uint32_t id) const;

private:
    /** Starts watching a window just created for its drawings. */
    void watchCreated(std::uint32_t window);
    [[nodiscard]] QString title(std::uint32_t window) const;
    /** Waits up to ms for an event; false when none came. */
    bool waitForEvent(int ms);

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    bool m_ok = false;
    std::set<std::uint32_t> m_damages;
    std::set<std::uint32_t> m_created;
    std::map<std::uint32_t, std::chrono::steady_clock::time_point> m_mapped;
};

} // namespace quillmark::bench
