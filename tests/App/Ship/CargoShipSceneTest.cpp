#include "App/Ship/CargoShipScene.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillmark {
namespace {

using namespace CargoShipScene;

TEST(CargoShipSceneTest, SlotsFillTheDeckThenTheSecondRow)
{
    struct Case { int slot; QPointF origin; };
    for (const Case &c : {Case{0, {104, 76}}, Case{5, {214, 76}}, Case{10, {324, 76}},
                          Case{11, {104, 52}}, Case{21, {324, 52}}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(slotOrigin(c.slot), c.origin);
    }
}

TEST(CargoShipSceneTest, RunningSessionKeepsTheSlotAfterTheLastCube)
{
    struct Case { qsizetype sessions; bool running; int capacity; int visible; std::optional<int> loadingSlot; };
    for (const Case &c : {Case{0, false, 22, 0, std::nullopt}, Case{0, true, 21, 0, 0},
                          Case{5, true, 21, 5, 5}, Case{22, false, 22, 22, std::nullopt},
                          Case{23, false, 22, 22, std::nullopt}, Case{22, true, 21, 21, 21},
                          Case{25, true, 21, 21, 21}}) {
        SCOPED_TRACE(testing::Message() << c.sessions << (c.running ? " and running" : ""));
        EXPECT_EQ(capacity(c.running), c.capacity);
        EXPECT_EQ(visibleCount(c.sessions, c.running), c.visible);
        EXPECT_EQ(loadingSlot(c.sessions, c.running), c.loadingSlot);
    }
    EXPECT_EQ(capacity(std::optional<focuskit::Session>()), 22);
    EXPECT_EQ(capacity(std::optional<focuskit::Session>(focuskit::Session{})), 21);
    EXPECT_EQ(slotOrigin(*loadingSlot(5, true)), QPointF(214, 76));
    EXPECT_EQ(slotOrigin(*loadingSlot(25, true)), QPointF(324, 52));
}

TEST(CargoShipSceneTest, FitKeepsProportionsAndCentres)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { QSizeF offered; Fit fit; };
    for (const Case &c : {Case{{400, 162}, {1, {0, 0}}}, Case{{800, 162}, {1, {200, 0}}},
                          Case{{200, 162}, {0.5, {0, 40.5}}}, Case{{400, 81}, {0.5, {100, 0}}},
                          Case{{0, 0}, {}}, Case{{-10, 162}, {}}, Case{{nan, 162}, {}}}) {
        SCOPED_TRACE(testing::Message() << c.offered.width() << " × " << c.offered.height());
        EXPECT_EQ(fit(c.offered), c.fit);
    }
}

TEST(CargoShipSceneTest, CubeIsLitOnlyWithFocusedAndDriftSeconds)
{
    struct Case { std::optional<qint64> focused, drift; double quality; };
    for (const Case &c : {Case{1800, 600, 0.75}, Case{60, 0, 1}, Case{0, 0, 0}, Case{60, std::nullopt, 0},
                          Case{std::nullopt, 60, 0}, Case{std::nullopt, std::nullopt, 0}}) {
        focuskit::Session session;
        session.focusedSeconds = c.focused;
        session.driftSeconds = c.drift;
        EXPECT_DOUBLE_EQ(cubeQuality(session), c.quality);
    }
}

} // namespace
} // namespace quillmark
