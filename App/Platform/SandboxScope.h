#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace quillmark::SandboxScope {

/**
 * The desktop-file ID named by the systemd scope that Flatpak or Snap starts an app in:
 * "app-flatpak-org.gnome.Maps-12345.scope" gives "org.gnome.Maps" (everything up to the last
 * "-<digits>"), "snap.firefox.firefox-<uuid>.scope" gives "firefox_firefox" (the snap, "_", the
 * app; the UUID in lower-case hexadecimal). None for any other scope name.
 */
[[nodiscard]] std::optional<QString> appId(QStringView scope);

} // namespace quillmark::SandboxScope
