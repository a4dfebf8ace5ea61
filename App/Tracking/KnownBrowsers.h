#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace quillmark {

/**
 * The web browsers Quillmark knows, by XDG desktop-file ID (native packages, Flatpak and Snap
 * forms). An application is a browser exactly when its ID is in `scriptable` or `unscriptable`;
 * IDs compare exactly and case-sensitively. The sets are built once and may be read from any
 * thread.
 */
namespace KnownBrowsers {

/** Browsers whose active tab is read over the accessibility bus: the Chromium and Gecko families. */
const QSet<QString> &scriptable();

/** Browsers recorded as browsers but never read. Tor Browser is here on purpose: reading it would
    defeat it. The others publish no page address we can rely on. */
const QSet<QString> &unscriptable();

/** The readable browsers of the Gecko family, whose showing document carries its address in the
    "DocURL" attribute; every other readable browser (Chromium family) uses "URI". */
const QSet<QString> &gecko();

/** The document attribute that carries the page address of this browser, or none when it is not
    readable. Pure; callable from any thread. */
std::optional<QString> urlAttribute(const QString &bundleId);

/** In either set. */
bool isBrowser(const QString &bundleId);

} // namespace KnownBrowsers
} // namespace quillmark
