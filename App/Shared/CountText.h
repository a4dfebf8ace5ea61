#pragma once

#include <QString>

namespace quillmark {

/** A count and its noun: "1 run", "0 runs", "12 runs". English only: one takes the singular,
    every other count (0 included) the plural. */
[[nodiscard]] QString formatCount(qint64 count, const QString &singular, const QString &plural);

} // namespace quillmark
