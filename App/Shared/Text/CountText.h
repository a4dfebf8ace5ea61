#pragma once

#include <QString>

namespace quillmark {

/**
 * A text with a count in it, "%n" standing for the count: "1 run", "0 runs", "12 runs". `plural`
 * is the text a translation gives the numerus forms of (QCoreApplication::translate in `context`
 * with the count). Where no translation has it, English's two forms: `singular` for one, `plural`
 * for every other count, 0 included.
 *
 * A count written by a locale (grouped, in its digits) comes as "%1" instead of "%n", and the
 * caller fills it in: countText(context, "%1 coin", "%1 coins", n).arg(locale.toString(n)).
 */
[[nodiscard]] QString countText(const char *context, const char *singular, const char *plural, qint64 count);

} // namespace quillmark
