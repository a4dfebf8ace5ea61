#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quillmark {

/**
 * Sway's IPC (the socket named by SWAYSOCK), for what the Wayland protocols leave out: the process
 * of the window with the focus, and an XWayland window's WM_CLASS.
 */
namespace SwayIpc {

struct FocusedWindow {
    std::optional<qint64> pid;
    /** A native window's app id; empty for an XWayland window. */
    QString appId;
    /** An XWayland window's WM_CLASS; empty for a native window. */
    QString wmClassInstance;
    QString wmClassClass;

    bool operator==(const FocusedWindow &) const = default;
};

/** The window with the focus in a get_tree reply; none when no window has it (an empty
    workspace). */
[[nodiscard]] std::optional<FocusedWindow> focusedWindow(const QJsonObject &tree);

/** The bytes that ask Sway for its tree. */
[[nodiscard]] QByteArray treeRequest();

/** What the bytes received so far hold of the answer to treeRequest(). */
struct TreeReply {
    /** Enough bytes have come: the answer, or a reply that is none (it is then no window). */
    bool isComplete = false;
    std::optional<FocusedWindow> focused;
};
[[nodiscard]] TreeReply readTreeReply(const QByteArray &received);

/** Asks Sway at socketPath for its tree, waiting timeoutMs at most, and gives the window with the
    focus; none when Sway did not answer in time or no window has the focus. Blocks: only for a
    first answer that must be there before anything else happens (SwayFocusQuery asks without). */
[[nodiscard]] std::optional<FocusedWindow> readFocusedWindow(const QString &socketPath, int timeoutMs);

} // namespace SwayIpc

} // namespace quillmark
