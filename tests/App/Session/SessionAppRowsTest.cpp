#include "App/Session/SessionAppRows.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using focuskit::RunKind;
using focuskit::Segment;

Segment segment(RunKind kind, double seconds, std::optional<QString> bundleId = std::nullopt,
                std::optional<QString> appName = std::nullopt, std::optional<QString> host = std::nullopt)
{
    return {kind, 1000, 1000 + seconds, bundleId, appName, host, std::nullopt};
}

QStringList ids(const std::vector<SessionAppRow> &rows)
{
    QStringList result;
    for (const SessionAppRow &row : rows)
        result.append(row.id);
    return result;
}

TEST(SessionAppRowsTest, GroupsByTargetAndSkipsAwayTime)
{
    const std::vector<SessionAppRow> rows = SessionAppRows::build(std::vector<Segment>{
        segment(RunKind::focused, 600, "org.example.Editor", "Editor"),
        segment(RunKind::idle, 900),
        segment(RunKind::drift, 45, "firefox-esr", "Firefox", "news.example.com"),
        segment(RunKind::focused, 120, "org.example.Editor", "Editor Renamed"),
        segment(RunKind::drift, 30, "chromium", "Chromium", "news.example.com"),
        segment(RunKind::drift, 20),
        segment(RunKind::drift, 15, QString(), "Ghost"),
    });
    ASSERT_EQ(ids(rows), QStringList({"app:org.example.Editor", "site:news.example.com", "app:unknown", "app:"}));

    const SessionAppRow &editor = rows[0];
    EXPECT_EQ(editor.label, "Editor"); // the first segment names the row
    EXPECT_EQ(editor.visits, 2);
    EXPECT_EQ(editor.focused, 720);

    const SessionAppRow &site = rows[1];
    EXPECT_EQ(site.bundleId, QStringLiteral("firefox-esr"));
    EXPECT_EQ(site.label, "news.example.com");
    EXPECT_EQ(site.visits, 2);
    EXPECT_EQ(site.drift, 75);

    EXPECT_EQ(rows[2].label, "Unknown app");
    // an empty bundle id is present: it keys the row and the name labels it
    EXPECT_EQ(rows[3].label, "Ghost");
}

TEST(SessionAppRowsTest, EqualTotalsGoByKey)
{
    const std::vector<SessionAppRow> rows = SessionAppRows::build(std::vector<Segment>{
        segment(RunKind::focused, 60, std::nullopt, std::nullopt, "b.example.com"),
        segment(RunKind::focused, 60, std::nullopt, std::nullopt, "a.example.com"),
        segment(RunKind::drift, 60, "org.example.Zed"),
    });
    EXPECT_EQ(ids(rows), QStringList({"app:org.example.Zed", "site:a.example.com", "site:b.example.com"}));
}

// A browser's site-less moment before its tab was read, the moment before an idle cut, or a segment
// that ends before it starts: no visit. Alone they make no row; beside visits they add their seconds.
TEST(SessionAppRowsTest, SegmentsUnderASecondAreNoVisits)
{
    Segment backwards = segment(RunKind::drift, 0, "org.example.Chat", "Chat");
    backwards.endedAt = backwards.startedAt - 30;
    const std::vector<SessionAppRow> rows = SessionAppRows::build(std::vector<Segment>{
        segment(RunKind::drift, 0.1, "firefox-esr", "Firefox ESR"),
        segment(RunKind::drift, 60, "firefox-esr", "Firefox ESR", "news.example.com"),
        segment(RunKind::focused, 0.5, "org.example.Editor", "Editor"),
        segment(RunKind::focused, 0.25, "xterm", "XTerm"),
        segment(RunKind::focused, 120, "org.example.Editor", "Editor"),
        backwards,
    });
    ASSERT_EQ(ids(rows), QStringList({"app:org.example.Editor", "site:news.example.com"}));
    EXPECT_EQ(rows[0].visits, 1);
    EXPECT_EQ(rows[0].focused, 120.5);
    EXPECT_EQ(rows[1].visits, 1);
    EXPECT_EQ(rows[1].detailText(), "1 visit · 0s focused · 1m drift");
}

TEST(SessionAppRowsTest, Texts)
{
    const SessionAppRow row{"app:org.example.Editor", QStringLiteral("org.example.Editor"), std::nullopt,
                            "Editor", 720, 45, 3};
    EXPECT_EQ(row.detailText(), "3 visits · 12m focused · 45s drift");
    EXPECT_EQ((SessionAppRow{"app:e", std::nullopt, std::nullopt, "Editor", 187, 45, 1}).hoverText(),
              "Editor: 3m 07s focused, 0m 45s drift");
    EXPECT_DOUBLE_EQ(row.focusedFraction(), 720.0 / 765.0);
    EXPECT_EQ(SessionAppRows::showAllText(6), QStringLiteral("Show all 6 apps & websites"));
}

} // namespace
} // namespace quillmark
