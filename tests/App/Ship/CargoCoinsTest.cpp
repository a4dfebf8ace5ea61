#include "App/Ship/CargoCoins.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace quillmark {
namespace {

focuskit::Session focused(std::optional<qint64> seconds)
{
    focuskit::Session session;
    session.focusedSeconds = seconds;
    return session;
}

TEST(CargoCoinsTest, OneCoinPerWholeFocusedMinute)
{
    struct Case { std::optional<qint64> seconds; qint64 coins; };
    for (const Case &c : {Case{59, 0}, Case{60, 1}, Case{3599, 59}, Case{std::nullopt, 0}, Case{-120, 0},
                          Case{2520, 42}}) {
        SCOPED_TRACE(c.seconds.value_or(-1));
        EXPECT_EQ(CargoCoins::sessionCoins(focused(c.seconds)), c.coins);
    }
}

TEST(CargoCoinsTest, TheDaySumIsDividedOnce)
{
    const std::vector<focuskit::Session> twoShort{focused(59), focused(59)};
    EXPECT_EQ(CargoCoins::dayFocusedSeconds(twoShort), 118);
    EXPECT_EQ(CargoCoins::dayCoins(twoShort), 1);
    EXPECT_EQ(CargoCoins::sessionCoins(twoShort[0]), 0);

    EXPECT_EQ(CargoCoins::dayCoins(std::vector{focused(90), focused(90)}), 3);
    EXPECT_EQ(CargoCoins::dayCoins(std::vector{focused(600), focused(std::nullopt), focused(-600)}), 10);
    EXPECT_EQ(CargoCoins::dayCoins({}), 0);
}

TEST(CargoCoinsTest, HugeFocusedSecondsSaturateInsteadOfWrapping)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const std::vector<focuskit::Session> corrupt{focused(most), focused(most)};
    EXPECT_EQ(CargoCoins::dayFocusedSeconds(corrupt), most);
    EXPECT_EQ(CargoCoins::dayCoins(corrupt), most / 60);
}

} // namespace
} // namespace quillmark
