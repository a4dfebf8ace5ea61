#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace quillmark {

/** The application a window belongs to, as tracking names it. */
struct AppIdentity {
    /** XDG desktop-file ID without ".desktop" ("firefox-esr", "org.gnome.Nautilus"); for an
        application without an installed entry, its UnlistedAppId ("wm-class/xterm/XTerm"); none
        only when the window tells nothing but its process, and that process's executable is
        unknown. */
    std::optional<QString> bundleId;
    /** The desktop entry's Name in the user's language; without an entry, the window's WM_CLASS
        class or the executable's name (UnlistedAppId::displayName); none when neither is known. */
    std::optional<QString> name;
    /** The process that owns the window; none when neither the window nor the X server tells. */
    std::optional<qint64> pid;

    bool operator==(const AppIdentity &) const = default;
};

/** Whether a and b name the same application: same bundle ID and name (the process may differ,
    as with two windows of a terminal that runs one process per window). */
inline bool isSameApp(const std::optional<AppIdentity> &a, const std::optional<AppIdentity> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->bundleId == b->bundleId && a->name == b->name;
}

} // namespace quillmark

Q_DECLARE_METATYPE(quillmark::AppIdentity)
