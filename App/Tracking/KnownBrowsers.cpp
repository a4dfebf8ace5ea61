#include "App/Tracking/KnownBrowsers.h"

namespace quillmark::KnownBrowsers {

namespace {

// Desktop-file IDs as the browsers' own packages, Flathub ("<app id>") and the Snap Store
// ("<snap>_<app>") install them.
const QSet<QString> &chromiumFamily()
{
    static const QSet<QString> ids = {
        QStringLiteral("chromium"),
        QStringLiteral("chromium-browser"),
        QStringLiteral("chromium_chromium"),
        QStringLiteral("org.chromium.Chromium"),
        QStringLiteral("io.github.ungoogled_software.ungoogled_chromium"),
        QStringLiteral("google-chrome"),
        QStringLiteral("google-chrome-beta"),
        QStringLiteral("google-chrome-unstable"),
        QStringLiteral("com.google.Chrome"),
        QStringLiteral("com.google.ChromeDev"),
        QStringLiteral("brave-browser"),
        QStringLiteral("brave-browser-beta"),
        QStringLiteral("brave-browser-nightly"),
        QStringLiteral("brave_brave"),
        QStringLiteral("com.brave.Browser"),
        QStringLiteral("microsoft-edge"),
        QStringLiteral("microsoft-edge-beta"),
        QStringLiteral("microsoft-edge-dev"),
        QStringLiteral("com.microsoft.Edge"),
        QStringLiteral("vivaldi-stable"),
        QStringLiteral("vivaldi-snapshot"),
        QStringLiteral("com.vivaldi.Vivaldi"),
        QStringLiteral("opera"),
        QStringLiteral("opera-beta"),
        QStringLiteral("opera-developer"),
        QStringLiteral("opera_opera"),
        QStringLiteral("com.opera.Opera"),
    };
    return ids;
}

} // namespace

const QSet<QString> &gecko()
{
    static const QSet<QString> ids = {
        QStringLiteral("firefox"),
        QStringLiteral("firefox-esr"),
        QStringLiteral("firefox-beta"),
        QStringLiteral("firefox-devedition"),
        QStringLiteral("firefox-nightly"),
        QStringLiteral("firefox_firefox"),
        QStringLiteral("org.mozilla.firefox"),
        QStringLiteral("librewolf"),
        QStringLiteral("io.gitlab.librewolf-community"),
        QStringLiteral("waterfox"),
        QStringLiteral("net.waterfox.waterfox"),
        QStringLiteral("floorp"),
        QStringLiteral("one.ablaze.floorp"),
        QStringLiteral("zen"),
        QStringLiteral("app.zen_browser.zen"),
    };
    return ids;
}

const QSet<QString> &scriptable()
{
    static const QSet<QString> ids = chromiumFamily() + gecko();
    return ids;
}

const QSet<QString> &unscriptable()
{
    static const QSet<QString> ids = {
        QStringLiteral("torbrowser"),
        QStringLiteral("org.torproject.torbrowser-launcher"),
        QStringLiteral("com.github.micahflee.torbrowser-launcher"),
        QStringLiteral("org.gnome.Epiphany"),
        QStringLiteral("org.kde.falkon"),
        QStringLiteral("org.qutebrowser.qutebrowser"),
        QStringLiteral("org.kde.konqueror"),
    };
    return ids;
}

std::optional<QString> urlAttribute(const QString &bundleId)
{
    if (gecko().contains(bundleId))
        return QStringLiteral("DocURL");
    if (scriptable().contains(bundleId))
        return QStringLiteral("URI");
    return std::nullopt;
}

bool isBrowser(const QString &bundleId)
{
    return scriptable().contains(bundleId) || unscriptable().contains(bundleId);
}

} // namespace quillmark::KnownBrowsers
