#include "FocusKit/Classification/Classifier.h"

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
Classification site(const char *host, const char *category, ClassificationSource source = ClassificationSource::bundled)
{
    return {TargetKind::site, QString::fromUtf8(host), QString::fromUtf8(category), source};
}
Classification app(const char *id, const char *category, ClassificationSource source = ClassificationSource::bundled)
{
    return {TargetKind::app, QString::fromUtf8(id), QString::fromUtf8(category), source};
}
std::optional<QString> text(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}
} // namespace

TEST(Classifier, SiteRulesCoverSubdomainsMostSpecificFirstThenAppRules)
{
    const Classifier classifier({
        site("google.com", "browsing"),
        site("docs.google.com", "writing"),
        site("github.com", "dev"),
        app("firefox-esr", "browsing"),
        app("org.gnome.TextEditor", "writing"),
        // Same letters as a host rule, but an app rule: kinds never mix.
        app("github.com", "media"),
    });
    struct Case
    {
        const char *bundleId;
        const char *host;
        const char *expected;
    };
    for (const Case &c : {
             Case{nullptr, "github.com", "dev"},
             Case{nullptr, "gist.github.com", "dev"},
             Case{nullptr, "a.b.github.com", "dev"},
             Case{nullptr, "notgithub.com", "other"}, // ends with the letters, not with ".github.com"
             Case{nullptr, "docs.google.com", "writing"},
             Case{nullptr, "x.docs.google.com", "writing"},
             Case{nullptr, "mail.google.com", "browsing"},
             Case{"firefox-esr", "unknown.example", "browsing"}, // uncovered host: the browser's own rule
             Case{"firefox-esr", "github.com", "dev"},
             Case{"org.gnome.TextEditor", nullptr, "writing"},
             Case{"org.gnome.texteditor", nullptr, "other"}, // case-sensitive
             Case{nullptr, "GitHub.com", "other"},
             Case{nullptr, nullptr, "other"},
             Case{"unknown.App", "unknown.example", "other"},
         }) {
        SCOPED_TRACE(testing::Message() << (c.bundleId ? c.bundleId : "-") << " " << (c.host ? c.host : "-"));
        EXPECT_EQ(classifier.category(text(c.bundleId), text(c.host)), QString::fromUtf8(c.expected));
    }
    ASSERT_EQ(classifier.hosts().size(), 3u);
    EXPECT_EQ(classifier.hosts().front().suffix, QStringLiteral("docs.google.com"));
}

TEST(Classifier, UserRulesWinOverBundledWhateverTheOrder)
{
    const auto categoryOf = [](const std::vector<Classification> &rows) {
        return Classifier(rows).category(std::nullopt, QStringLiteral("youtube.com"));
    };
    const Classification bundled = site("youtube.com", "media");
    const Classification user = site("youtube.com", "dev", ClassificationSource::user);
    const Classification laterUser = site("youtube.com", "writing", ClassificationSource::user);
    EXPECT_EQ(categoryOf({bundled, user}), QStringLiteral("dev"));
    EXPECT_EQ(categoryOf({user, bundled}), QStringLiteral("dev"));
    EXPECT_EQ(categoryOf({user, laterUser}), QStringLiteral("writing"));
    EXPECT_EQ(categoryOf({bundled, site("youtube.com", "browsing")}), QStringLiteral("browsing"));

    const std::vector<Classification> merged = Classifier::merged({bundled, user, app("youtube.com", "other")});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_TRUE(std::find(merged.begin(), merged.end(), user) != merged.end());
}
