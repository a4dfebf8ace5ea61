#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/** Where Quillmark's GNOME Shell extension stands for the user. */
enum class ShellExtensionState {
    notNeeded,   // not a GNOME Wayland session, or no app tracking could not name was in front yet
    unsupported, // a GNOME older than the extension
    available,   // GNOME could load it; not installed
    installed,   // in the extensions folder, not reporting yet (GNOME loads it at the next login)
    running,     // reporting every window
};

/** missedAnApp: tracking has had an app in front that it could not name; before that, an
    extension that is not installed is not offered. */
[[nodiscard]] ShellExtensionState shellExtensionState(std::optional<int> gnomeShellMajorVersion, bool installed,
                                                      bool reporting, bool missedAnApp);

/** What onboarding and the privacy settings say about the extension; no text when it is not needed. */
struct ShellExtensionOffer {
    QString text;
    bool installable = false;

    bool operator==(const ShellExtensionOffer &) const = default;
};

[[nodiscard]] ShellExtensionOffer shellExtensionOffer(ShellExtensionState state);

} // namespace quillmark
