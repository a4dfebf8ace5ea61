#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace quillmark::CoinsPanel {

/** "1 coin", "0 coins", "1,234 coins": the count written by `locale`. */
QString coinsText(qint64 coins, const QLocale &locale);

/** The word beside the day's coins: "coin" for one, "coins" for every other count. */
QString coinsWord(qint64 coins);

/** "31 coins · 2 sessions", "1 coin · 1 session": the day list's line, coins written by `locale`. */
QString dayListSummary(qint64 coins, qsizetype sessions, const QLocale &locale);

/** "1 cube shipped", "0 cubes shipped": the count without grouping. */
QString shippedText(qsizetype count);

/** "+3 more · explore all" when the ship cannot carry every cube; none when it can. */
std::optional<QString> overflowNote(qsizetype count, int capacity);

/** The day list's scroll height: 47 per row, at most 280. */
int dayListHeight(qsizetype count);

} // namespace quillmark::CoinsPanel
