#include "FocusKit/Focus/TargetMatcher.h"

#include <gtest/gtest.h>

#include <vector>

using namespace focuskit;

namespace {
std::optional<QString> text(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

TargetRule appRule(const char *bundleId)
{
    return TargetRule{TargetKind::app, text(bundleId), std::nullopt, std::nullopt};
}

TargetRule siteRule(const char *host, const char *pathPrefix = nullptr)
{
    return TargetRule{TargetKind::site, std::nullopt, text(host), text(pathPrefix)};
}

ActivityInterval visit(const char *bundleId, const char *host = nullptr, const char *path = nullptr,
                       ActivityState state = ActivityState::active)
{
    ActivityInterval interval;
    interval.startedAt = 100;
    interval.endedAt = 200;
    interval.state = state;
    interval.bundleId = text(bundleId);
    interval.host = text(host);
    interval.path = text(path);
    interval.isBrowser = host != nullptr;
    return interval;
}

struct MatchCase
{
    const char *name;
    TargetRule rule;
    ActivityInterval interval;
    bool expected;
};
} // namespace

TEST(TargetMatcherTest, SingleRules)
{
    const std::vector<MatchCase> cases{
        {"app by bundle id", appRule("org.gnome.gedit"), visit("org.gnome.gedit"), true},
        {"app id differing in case", appRule("org.gnome.Gedit"), visit("org.gnome.gedit"), false},
        {"app rule ignores host", appRule("firefox"), visit("firefox", "news.site", "/world"), true},
        {"app rule without id", appRule(nullptr), visit(nullptr), false},
        {"app without id", appRule("firefox"), visit(nullptr), false},
        {"idle never matches", appRule("firefox"), visit("firefox", nullptr, nullptr, ActivityState::idle), false},
        {"locked never matches", appRule("firefox"), visit("firefox", nullptr, nullptr, ActivityState::locked), false},
        {"asleep never matches", siteRule("example.com"),
         visit("firefox", "example.com", nullptr, ActivityState::asleep), false},
        {"own host", siteRule("example.com"), visit("firefox", "example.com"), true},
        {"subdomain", siteRule("example.com"), visit("firefox", "docs.example.com"), true},
        {"deep subdomain", siteRule("example.com"), visit("firefox", "a.b.example.com", "/x"), true},
        {"host ending in the same letters", siteRule("example.com"), visit("firefox", "badexample.com"), false},
        {"parent of the rule host", siteRule("docs.example.com"), visit("firefox", "example.com"), false},
        {"rule host in capitals", siteRule("Example.com"), visit("firefox", "example.com"), false},
        {"recorded host in capitals is lowered", siteRule("example.com"), visit("firefox", "EXAMPLE.com"), true},
        {"site rule without host", siteRule(nullptr), visit("firefox", "example.com"), false},
        {"browser without site", siteRule("example.com"), visit("firefox"), false},
        {"site rule ignores its bundle id",
         TargetRule{TargetKind::site, text("chromium"), text("example.com"), std::nullopt},
         visit("firefox", "example.com"), true},
        {"prefix: its own page", siteRule("example.com", "/docs"), visit("firefox", "example.com", "/docs"), true},
        {"prefix: a page below", siteRule("example.com", "/docs"), visit("firefox", "example.com", "/docs/api/x"),
         true},
        {"prefix: a sibling with the same letters", siteRule("example.com", "/docs"),
         visit("firefox", "example.com", "/docsearch"), false},
        {"prefix: site without path", siteRule("example.com", "/docs"), visit("firefox", "example.com"), false},
        {"prefix: case of the path", siteRule("example.com", "/Docs"), visit("firefox", "example.com", "/docs"), false},
        {"prefix: on a subdomain", siteRule("example.com", "/docs"), visit("firefox", "www2.example.com", "/docs/a"),
         true},
        {"trailing slash: a page below", siteRule("example.com", "/docs/"),
         visit("firefox", "example.com", "/docs/api"), true},
        {"trailing slash: the page itself", siteRule("example.com", "/docs/"),
         visit("firefox", "example.com", "/docs"), false},
        {"trailing slash: a sibling", siteRule("example.com", "/docs/"), visit("firefox", "example.com", "/docsearch"),
         false},
        {"prefix \"/\" covers the bare host", siteRule("example.com", "/"), visit("firefox", "example.com"), true},
        {"prefix \"/\" covers any page", siteRule("example.com", "/"), visit("firefox", "example.com", "/a/b"), true},
        {"empty prefix covers the bare host", siteRule("example.com", ""), visit("firefox", "example.com"), true},
        {"composed and decomposed paths are equal", siteRule("example.com", "/caf\u00E9"),
         visit("firefox", "example.com", "/cafe\u0301/menu"), true},
    };
    for (const MatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TargetRule> rules{c.rule};
        EXPECT_EQ(TargetMatcher::matches(c.interval, rules), c.expected);
        const ActivitySnapshot snapshot = TargetMatcher::snapshot(c.interval);
        EXPECT_EQ(TargetMatcher::matches(snapshot, rules), c.expected);
        EXPECT_EQ(TargetMatcher::firstMatch(snapshot, rules), c.expected ? std::optional(c.rule) : std::nullopt);
    }
}

TEST(TargetMatcherTest, AnyRuleOfTheListMatchesAndTheFirstIsReported)
{
    const std::vector<TargetRule> rules{appRule("org.gnome.gedit"), siteRule("example.com", "/docs"),
                                        appRule("firefox")};
    EXPECT_TRUE(TargetMatcher::matches(visit("org.gnome.gedit"), rules));
    EXPECT_TRUE(TargetMatcher::matches(visit("firefox", "example.com", "/blog"), rules));
    EXPECT_FALSE(TargetMatcher::matches(visit("chromium", "example.com", "/blog"), rules));
    EXPECT_FALSE(TargetMatcher::matches(visit("org.gnome.gedit"), std::vector<TargetRule>{}));
    EXPECT_EQ(TargetMatcher::firstMatch(TargetMatcher::snapshot(visit("firefox", "example.com", "/docs")), rules),
              rules[1]);
    EXPECT_EQ(TargetMatcher::firstMatch(TargetMatcher::snapshot(visit("firefox", "example.com", "/blog")), rules),
              rules[2]);
}

TEST(TargetMatcherTest, SnapshotOfAnInterval)
{
    ActivityInterval interval = visit("firefox", "Docs.Example.COM", "/Guide");
    interval.appName = QStringLiteral("Firefox");
    interval.isBrowser = false;
    const ActivitySnapshot snapshot = TargetMatcher::snapshot(interval);
    const Site site{QStringLiteral("docs.example.com"), QStringLiteral("/Guide")};
    EXPECT_EQ(snapshot, ActivitySnapshot(100, ActivityState::active, QStringLiteral("firefox"),
                                         QStringLiteral("Firefox"), site, true));

    ActivityInterval app = visit("org.gnome.gedit", nullptr, "/ignored");
    const ActivitySnapshot appSnapshot = TargetMatcher::snapshot(app);
    EXPECT_FALSE(appSnapshot.site());
    EXPECT_FALSE(appSnapshot.isBrowser());

    app.isBrowser = true;
    EXPECT_TRUE(TargetMatcher::snapshot(app).isBrowser());
}
