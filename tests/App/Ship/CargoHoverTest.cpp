#include "App/Ship/CargoHover.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

const QString first = QStringLiteral("A");
const QString second = QStringLiteral("B");

TEST(CargoHoverTest, LateExitOfTheLastCubeLeavesTheNeighbourHovered)
{
    CargoHover hover;
    EXPECT_TRUE(hover.enter(first));
    EXPECT_TRUE(hover.enter(second));
    EXPECT_FALSE(hover.exit(first));
    EXPECT_EQ(hover.hoveredId(), second);

    EXPECT_TRUE(hover.exit(second));
    EXPECT_EQ(hover.hoveredId(), std::nullopt);
    EXPECT_FALSE(hover.exit(second));
}

TEST(CargoHoverTest, ResetsOnlyWhenTheDaysIdsChange)
{
    CargoHover hover;
    EXPECT_FALSE(hover.setSessionIds({first, second})); // first shown
    hover.enter(second);
    EXPECT_FALSE(hover.setSessionIds({first, second})); // the same day reloaded
    EXPECT_EQ(hover.hoveredId(), second);

    EXPECT_TRUE(hover.setSessionIds({second, first})); // order counts
    EXPECT_EQ(hover.hoveredId(), std::nullopt);

    hover.enter(first);
    EXPECT_TRUE(hover.setSessionIds({}));
    EXPECT_FALSE(hover.setSessionIds({first})); // nothing hovered, nothing to report
}

} // namespace
} // namespace quillmark
