#include "App/Platform/SandboxScope.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(SandboxScopeTest, NamesTheAppOfFlatpakAndSnapScopesOnly)
{
    const char *uuid = "5b2f7c3e-1d2a-4b3c-8d4e-0f1a2b3c4d5e";
    struct Case {
        QString scope;
        std::optional<QString> appId;
    };
    const Case cases[] = {
        {"app-flatpak-org.gnome.Maps-12345.scope", "org.gnome.Maps"},
        {"app-flatpak-org.example.App-2-345.scope", "org.example.App-2"}, // the last "-<digits>" ends the ID
        {"app-flatpak-a-1.scope", "a"},
        {"app-flatpak-org.x.Y--7.scope", "org.x.Y-"},
        {"app-flatpak-org.x.Y 1-7.scope", "org.x.Y 1"},
        {"app-flatpak--1.scope", std::nullopt},
        {"app-flatpak-org.gnome.Maps-.scope", std::nullopt},
        {"app-flatpak-org.gnome.Maps-12a.scope", std::nullopt},
        {"app-flatpak-org.gnome.Maps-\u0661\u0662.scope", std::nullopt}, // digits are ASCII
        {"app-flatpak-org.gnome.Maps.scope", std::nullopt},
        {"app-flatpak-org.gnome.Maps-12345.service", std::nullopt},
        {"App-flatpak-org.gnome.Maps-12345.scope", std::nullopt},
        {"app-flatpak-org.gnome.Maps-12345.scope.d", std::nullopt},
        {QStringLiteral("snap.firefox.firefox-%1.scope").arg(uuid), "firefox_firefox"},
        {QStringLiteral("snap.firefox.firefox.%1.scope").arg(uuid), "firefox_firefox"},
        {QStringLiteral("snap.my-snap2.App-Name-%1.scope").arg(uuid), "my-snap2_App-Name"},
        {QStringLiteral("snap.-.--%1.scope").arg(uuid), "-_-"},
        {QStringLiteral("snap.Firefox.firefox-%1.scope").arg(uuid), std::nullopt}, // the snap's name is lower-case
        {QStringLiteral("snap.firefox-%1.scope").arg(uuid), std::nullopt},
        {QStringLiteral("snap..firefox-%1.scope").arg(uuid), std::nullopt},
        {QStringLiteral("snap.firefox.-%1.scope").arg(uuid), std::nullopt},
        {QStringLiteral("snap.firefox.fire.fox-%1.scope").arg(uuid), std::nullopt},
        {QStringLiteral("snap.firefox.fire_fox-%1.scope").arg(uuid), std::nullopt},
        {QStringLiteral("snap.firefox.firefox_%1.scope").arg(uuid), std::nullopt},
        {QStringLiteral("snap.firefox.firefox%1.scope").arg(uuid), std::nullopt},
        {"snap.firefox.firefox-5B2F7C3E-1D2A-4B3C-8D4E-0F1A2B3C4D5E.scope", std::nullopt},
        {"snap.firefox.firefox-5b2f7c3e-1d2a-4b3c-8d4e0-f1a2b3c4d5e.scope", std::nullopt},
        {"snap.firefox.firefox-5b2f7c3e-1d2a-4b3c-8d4e-0f1a2b3c4d5.scope", std::nullopt},
        {"snap.firefox.firefox-5b2f7c3g-1d2a-4b3c-8d4e-0f1a2b3c4d5e.scope", std::nullopt},
        {"session-2.scope", std::nullopt},
        {"init.scope", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scope.toStdString());
        EXPECT_EQ(SandboxScope::appId(c.scope), c.appId);
    }
}
