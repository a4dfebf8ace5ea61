#include "App/Tracking/KnownBrowsers.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(KnownBrowsersTest, ReadableFamiliesCarryTheirUrlAttribute)
{
    struct Case {
        const char *id;
        std::optional<QString> attribute;
        bool browser;
    };
    for (const Case &c : {
             Case{"firefox-esr", QStringLiteral("DocURL"), true},
             Case{"org.mozilla.firefox", QStringLiteral("DocURL"), true},
             Case{"firefox_firefox", QStringLiteral("DocURL"), true},
             Case{"librewolf", QStringLiteral("DocURL"), true},
             Case{"chromium", QStringLiteral("URI"), true},
             Case{"com.google.Chrome", QStringLiteral("URI"), true},
             Case{"brave-browser", QStringLiteral("URI"), true},
             Case{"microsoft-edge", QStringLiteral("URI"), true},
             // Tor Browser is a browser that is never read, on purpose
             Case{"torbrowser", std::nullopt, true},
             Case{"org.gnome.Epiphany", std::nullopt, true},
             // IDs compare case-sensitively
             Case{"Firefox-ESR", std::nullopt, false},
             Case{"Chromium", std::nullopt, false},
             Case{"org.gnome.Nautilus", std::nullopt, false},
             Case{"", std::nullopt, false},
         }) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromUtf8(c.id);
        EXPECT_EQ(KnownBrowsers::urlAttribute(id), c.attribute);
        EXPECT_EQ(KnownBrowsers::isBrowser(id), c.browser);
        EXPECT_EQ(KnownBrowsers::scriptable().contains(id), c.attribute.has_value());
    }
}

TEST(KnownBrowsersTest, SetsAreDisjointAndGeckoIsReadable)
{
    EXPECT_FALSE(KnownBrowsers::scriptable().intersects(KnownBrowsers::unscriptable()));
    EXPECT_TRUE(KnownBrowsers::scriptable().contains(KnownBrowsers::gecko()));
}
