#include "App/Dashboard/DashboardHeaderText.h"

#include "tests/Support/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::DashboardSnapshot;

TEST(DashboardHeaderTextTest, SubtitleAndButtonFollowTheSnapshot)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QTimeZone berlin("Europe/Berlin");
    const double thursday = double(QDateTime(QDate(2026, 12, 10), QTime(23, 59), berlin).toSecsSinceEpoch());
    const double friday = thursday + 120;

    DashboardSnapshot idle;
    idle.generatedAt = thursday;
    DashboardSnapshot untitled = idle;
    untitled.running = focuskit::Session{};
    DashboardSnapshot emptyTitle = untitled;
    emptyTitle.running->title = QString();
    DashboardSnapshot titled = untitled;
    titled.running->title = QStringLiteral("Chapter three");

    struct Case {
        const char *name;
        std::optional<DashboardSnapshot> snapshot;
        const char *subtitle;
        const char *button;
        const char *symbol;
    };
    const Case cases[] = {
        {"no snapshot: today", std::nullopt, "Friday 11 December", "Start a session", "play.fill"},
        {"the snapshot's day, not today", idle, "Thursday 10 December", "Start a session", "play.fill"},
        {"untitled session", untitled, "In session · Focus", "View session", "arrow.up.right"},
        {"empty title stays empty", emptyTitle, "In session · ", "View session", "arrow.up.right"},
        {"titled session", titled, "In session · Chapter three", "View session", "arrow.up.right"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DashboardHeaderText::subtitle(c.snapshot, friday, berlin), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(DashboardHeaderText::sessionButtonText(c.snapshot), QString::fromUtf8(c.button));
        EXPECT_EQ(DashboardHeaderText::sessionButtonSymbol(c.snapshot), QString::fromUtf8(c.symbol));
    }
    QLocale::setDefault(QLocale::c());
}

TEST(DashboardHeaderTextTest, RangeNamesCountTheDays)
{
    EXPECT_EQ(DashboardHeaderText::rangeName(DashboardSnapshot::Range::week), QStringLiteral("Last 7 days"));
    EXPECT_EQ(DashboardHeaderText::rangeName(DashboardSnapshot::Range::month), QStringLiteral("Last 30 days"));
    EXPECT_EQ(DashboardHeaderText::rangeName(DashboardSnapshot::Range::quarter), QStringLiteral("Last 90 days"));
}
