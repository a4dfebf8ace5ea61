#pragma once

#include <QString>

#include <optional>

namespace quillmark::CoinsPanel {

/** "1 cube shipped", "0 cubes shipped": the count without grouping. */
QString shippedText(qsizetype count);

/** "+3 more · explore all" when the ship cannot carry every cube; none when it can. */
std::optional<QString> overflowNote(qsizetype count, int capacity);

/** The day list's scroll height: 47 per row, at most 280. */
int dayListHeight(qsizetype count);

} // namespace quillmark::CoinsPanel
