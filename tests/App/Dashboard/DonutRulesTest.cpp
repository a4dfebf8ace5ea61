#include "App/Dashboard/DonutRules.h"

#include "App/Shared/Theme/Palette.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using Slice = focuskit::DashboardSnapshot::Slice;

namespace {
Slice slice(const char *bucket, qint64 seconds, std::optional<QString> colorHex = std::nullopt)
{
    return Slice{QString::fromLatin1(bucket), QString::fromLatin1(bucket), seconds, std::move(colorHex)};
}

QStringList buckets(const std::vector<Slice> &slices)
{
    QStringList names;
    for (const Slice &s : slices)
        names.append(s.bucket);
    return names;
}
} // namespace

TEST(DonutRulesTest, GoalsComeFirstThenLargestFirstAndTiesKeepTheirOrder)
{
    const std::vector<Slice> slices{slice("dev", 5000), slice("goal:gone", 3000), slice("writing", 3000),
                                    slice("goal:A", 600, QStringLiteral("#3B9EF5")), slice("media", 6000),
                                    slice("goal:B", 900, QStringLiteral("green"))};
    EXPECT_EQ(buckets(DonutRules::sortedSlices(slices)),
              (QStringList{"goal:B", "goal:A", "media", "dev", "goal:gone", "writing"}));
}

TEST(DonutRulesTest, SymbolsAndColoursByBucket)
{
    struct Case {
        Slice slice;
        const char *symbol;
        QColor color;
    };
    const Case cases[] = {
        {slice("goal:A", 600, QStringLiteral("#3B9EF5")), "flag", QColor(59, 158, 245)},
        {slice("goal:B", 600, QStringLiteral("green")), "flag", Palette::green}, // no colour: the fallback
        {slice("Dev", 1), "chevron.left.forwardslash.chevron.right", categoryColor(QStringLiteral("dev"))},
        {slice("communication", 1), "bubble.left.and.bubble.right", categoryColor(QStringLiteral("communication"))},
        {slice("other", 1), "square.grid.2x2", categoryColor(QStringLiteral("other"))},
        {slice("goal:deleted", 1), "square.grid.2x2", categoryColor(QStringLiteral("other"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slice.bucket.toStdString());
        EXPECT_EQ(DonutRules::sliceSymbol(c.slice), QString::fromLatin1(c.symbol));
        EXPECT_EQ(DonutRules::sliceColor(c.slice), c.color);
    }
}

TEST(DonutRulesTest, SharesAndTexts)
{
    EXPECT_EQ(DonutRules::sharePercent(1, 3), 33);
    EXPECT_EQ(DonutRules::sharePercent(1, 1000), 0);
    EXPECT_EQ(DonutRules::sharePercent(5, 1000), 1);
    EXPECT_EQ(DonutRules::sharePercent(0, 0), 0); // nothing tracked counts as 1 second

    EXPECT_EQ(DonutRules::showAllText(6), QStringLiteral("All 6 categories"));
    EXPECT_EQ(DonutRules::subtitle(focuskit::DashboardSnapshot::Range::week),
              QStringLiteral("All tracked activity · last 7 days"));
}
