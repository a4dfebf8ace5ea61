#include "App/Ship/CoinsPanel.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

TEST(CoinsPanelTest, ShippedTextCountsCubes)
{
    struct Case { qsizetype count; const char *text; };
    for (const Case &c : {Case{0, "0 cubes shipped"}, Case{1, "1 cube shipped"}, Case{2, "2 cubes shipped"},
                          Case{1234, "1234 cubes shipped"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(CoinsPanel::shippedText(c.count), QString::fromUtf8(c.text));
    }
}

TEST(CoinsPanelTest, CoinCountsTakeTheSingularAtOne)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case { qint64 coins; qsizetype sessions; const char *coinsText; const char *word; const char *summary; };
    for (const Case &c : {Case{0, 0, "0 coins", "coins", "0 coins · 0 sessions"},
                          Case{1, 1, "1 coin", "coin", "1 coin · 1 session"},
                          Case{1234, 2, "1,234 coins", "coins", "1,234 coins · 2 sessions"}}) {
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(CoinsPanel::coinsText(c.coins, english), QString::fromUtf8(c.coinsText));
        EXPECT_EQ(CoinsPanel::coinsWord(c.coins), QString::fromUtf8(c.word));
        EXPECT_EQ(CoinsPanel::dayListSummary(c.coins, c.sessions, english), QString::fromUtf8(c.summary));
    }
}

TEST(CoinsPanelTest, OverflowNoteOnlyBeyondCapacity)
{
    EXPECT_EQ(CoinsPanel::overflowNote(0, 22), std::nullopt);
    EXPECT_EQ(CoinsPanel::overflowNote(22, 22), std::nullopt);
    EXPECT_EQ(CoinsPanel::overflowNote(23, 22), QStringLiteral("+1 more · explore all"));
    EXPECT_EQ(CoinsPanel::overflowNote(22, 21), QStringLiteral("+1 more · explore all"));
}

TEST(CoinsPanelTest, DayListGrowsPerRowUpTo280)
{
    struct Case { qsizetype count; int height; };
    for (const Case &c : {Case{0, 0}, Case{1, 47}, Case{3, 141}, Case{5, 235}, Case{6, 280}, Case{40, 280}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(CoinsPanel::dayListHeight(c.count), c.height);
    }
}

} // namespace
} // namespace quillmark
