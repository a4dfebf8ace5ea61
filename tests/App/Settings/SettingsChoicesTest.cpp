#include "App/Settings/SettingsChoices.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quillmark;
using namespace quillmark::SettingsChoices;

TEST(SettingsChoicesTest, GraceRowsFollowThePresets)
{
    const std::vector<GraceRow> expected{
        {0, "Count every switch", "No grace at all. The island reacts the moment you leave."},
        {5, "5 seconds", "The default. Long enough to dismiss a notification."},
        {12, "12 seconds", "A short reply or a quick look at a message."},
        {30, "30 seconds", "Forgiving. Half a minute away still counts as focus."},
        {60, "60 seconds", "Very forgiving. A minute away still counts as focus."},
    };
    EXPECT_EQ(graceRows(), expected);
}

TEST(SettingsChoicesTest, OnlyAnExactlyStoredPresetSelectsItsRow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double stored; int selectedRow; };
    for (const Case &c : {Case{5, 1}, Case{0, 0}, Case{60, 4}, Case{7, -1}, Case{300, -1}, Case{-5, -1},
                          Case{5.000001, -1}, Case{nan, -1}, Case{-0.0, 0}}) {
        SCOPED_TRACE(c.stored);
        int selected = -1;
        int count = 0;
        const std::vector<GraceRow> rows = graceRows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (isGraceSelected(c.stored, rows[i].seconds)) {
                selected = int(i);
                ++count;
            }
        }
        EXPECT_EQ(selected, c.selectedRow);
        EXPECT_LE(count, 1);
    }
}

TEST(SettingsChoicesTest, RetentionIndexOfStoredDays)
{
    // a number no option stores is shown as an entry of its own after them; a negative one keeps
    // everything, as Forever does
    struct Case { int days; int index; const char *extra; };
    for (const Case &c : {Case{30, 0, nullptr}, Case{90, 1, nullptr}, Case{365, 2, nullptr}, Case{0, 3, nullptr},
                          Case{45, 4, "45 days"}, Case{1, 4, "1 day"}, Case{366, 4, "366 days"}, Case{-1, 3, nullptr}}) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(retentionIndex(c.days), c.index);
        const std::vector<RetentionOption> choices = retentionChoices(c.days);
        ASSERT_EQ(choices.size(), c.extra ? 5u : 4u);
        if (c.extra) {
            EXPECT_EQ(choices.back(), (RetentionOption{QString::fromUtf8(c.extra), c.days}));
        }
    }
    EXPECT_EQ(retentionOptions().at(3), (RetentionOption{"Forever", 0}));
    EXPECT_EQ(retentionOptions().at(2), (RetentionOption{"1 year", 365}));
}

TEST(SettingsChoicesTest, VersionTextFallsBackPartByPart)
{
    struct Case { std::optional<QString> version; std::optional<QString> build; const char *text; };
    for (const Case &c : {Case{"2.1", "57", "2.1 (57)"}, Case{std::nullopt, "57", "1.0 (57)"},
                          Case{std::nullopt, std::nullopt, "1.0 (1)"}, Case{"0.3.0", std::nullopt, "0.3.0 (1)"},
                          Case{"", " ", "1.0 (1)"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(versionText(c.version, c.build), QString::fromUtf8(c.text));
    }
}

TEST(SettingsChoicesTest, LinksLeadOnlyToTheSiteOverHttps)
{
    const std::vector<Link> site = links("quillmark.example");
    ASSERT_EQ(site.size(), 5u);
    const QStringList titles{"Website", "What's New", "Privacy Policy", "Terms of Service", "Contact"};
    const QStringList urls{"https://quillmark.example", "https://quillmark.example/updates",
                           "https://quillmark.example/privacy", "https://quillmark.example/terms",
                           "https://quillmark.example/contact"};
    for (std::size_t i = 0; i < site.size(); ++i) {
        EXPECT_EQ(site[i].title, titles[int(i)]);
        EXPECT_EQ(site[i].url.toString(), urls[int(i)]);
    }

    // no site, or something that is not a plain host: no links at all
    for (const char *host : {"", "http://evil.example", "evil.example/path", "evil.example:8080",
                             "user@evil.example", "evil example", "javascript:alert(1)"}) {
        SCOPED_TRACE(host);
        EXPECT_TRUE(links(QString::fromUtf8(host)).empty());
    }
}
