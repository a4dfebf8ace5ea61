#include "FocusKit/Analytics/Distribution.h"

#include <gtest/gtest.h>

using namespace focuskit;

TEST(DistributionTest, EmptyListHasNoDistribution)
{
    EXPECT_FALSE(Distribution::of({}).has_value());
}

TEST(DistributionTest, SingleValueIsEveryStatistic)
{
    EXPECT_EQ(Distribution::of({300}), (Distribution{1, 300, 300, 300, 300, 300, 300}));
}

TEST(DistributionTest, QuantilesInterpolateBetweenNeighboursWhateverTheInputOrder)
{
    const Distribution expected{4, 240, 150, 105, 285, 60, 600};
    EXPECT_EQ(Distribution::of({600, 60, 180, 120}), expected);
    EXPECT_EQ(Distribution::of({60, 120, 180, 600}), expected);
    EXPECT_DOUBLE_EQ(expected.medianMinutes(), 2.5);
}
