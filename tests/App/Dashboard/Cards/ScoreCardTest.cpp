#include "App/Dashboard/Cards/ScoreCard.h"
#include "App/Dashboard/Cards/ScoreCardModel.h"

#include "tests/Support/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Range = focuskit::DashboardSnapshot::Range;

const QColor green{76, 214, 118};
const QColor rose{240, 138, 130};

TEST(ScoreCardTest, ScoreText)
{
    EXPECT_EQ(ScoreCard::scoreText(std::nullopt), QStringLiteral("–"));
    EXPECT_EQ(ScoreCard::scoreText(focuskit::ScoreDay{QStringLiteral("2026-12-08"), 0, 12.345}), QStringLiteral("12.3"));
}

TEST(ScoreCardTest, ChangeText)
{
    struct Case { std::optional<double> change; Range range; const char *text; QColor color; };
    for (const Case &c : {
             Case{std::nullopt, Range::week, "", green},
             Case{2.34, Range::month, "+2.3 past 30D", green},
             Case{-0.46, Range::week, "-0.5 past 7D", rose},
             Case{0.0, Range::quarter, "+0.0 past 90D", green},
             Case{-0.0, Range::week, "+0.0 past 7D", green}, // a negative zero is no fall
             Case{-0.04, Range::week, "+0.0 past 7D", green}, // a fall too small to show is none
             Case{-0.06, Range::week, "-0.1 past 7D", rose},
             Case{1234.56, Range::month, "+1234.6 past 30D", green}, // no grouping: the locale is not used
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScoreCard::changeText(c.change, c.range), QString::fromUtf8(c.text));
        EXPECT_EQ(ScoreCard::changeColor(c.change), c.color);
    }
}

TEST(ScoreCardTest, BreakdownTermsRoundTheSnapshotsNumbers)
{
    const std::vector<ScoreCard::Term> terms = ScoreCard::breakdownTerms({1.26, 0.8, 1.4999, 1.4});
    ASSERT_EQ(terms.size(), 4u);
    EXPECT_EQ(terms[0], (ScoreCard::Term{QStringLiteral("Hours"), QStringLiteral("1.3"), QStringLiteral("focused today")}));
    EXPECT_EQ(terms[1], (ScoreCard::Term{QStringLiteral("×  Quality"), QStringLiteral("0.80"), QStringLiteral("focused ÷ logged")}));
    EXPECT_EQ(terms[2], (ScoreCard::Term{QStringLiteral("×  Depth"), QStringLiteral("1.50"), QStringLiteral("longest stretch")}));
    EXPECT_EQ(terms[3], (ScoreCard::Term{QStringLiteral("=  Points"), QStringLiteral("1.40"), QStringLiteral("today's share")}));
}

TEST(ScoreCardModelTest, KeepsItsDisclosureAcrossSnapshots)
{
    ScoreCardModel model;
    EXPECT_EQ(model.scoreText(), QStringLiteral("–"));
    EXPECT_FALSE(model.hasBreakdown());

    focuskit::DashboardSnapshot snapshot;
    snapshot.range = Range::week;
    snapshot.scores = {{QStringLiteral("2026-12-07"), 1, 10.0}, {QStringLiteral("2026-12-08"), 1, 10.5}};
    snapshot.todayBreakdown = focuskit::PerformanceScore::Breakdown{1, 1, 1, 1};
    QSignalSpy content(&model, &ScoreCardModel::contentChanged);
    model.setSnapshot(snapshot);
    EXPECT_EQ(content.count(), 1);
    EXPECT_EQ(model.scoreText(), QStringLiteral("10.5"));
    EXPECT_EQ(model.changeText(), QStringLiteral("+0.5 past 7D"));
    EXPECT_EQ(model.values(), (QList<double>{10.0, 10.5}));
    EXPECT_EQ(model.terms().size(), 4);

    model.setShowingCalculation(true);
    model.setSnapshot(snapshot);
    EXPECT_EQ(content.count(), 1); // nothing shown differs

    snapshot.todayBreakdown.reset();
    model.setSnapshot(snapshot);
    EXPECT_EQ(content.count(), 2);
    EXPECT_FALSE(model.hasBreakdown());
    EXPECT_TRUE(model.showingCalculation());
}

} // namespace
} // namespace quillmark
