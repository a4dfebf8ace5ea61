#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace quillmark::DatePatterns {

/** The skeletons the views ask for; the build tabulates their patterns for every locale. */
inline constexpr std::array<const char16_t *, 5> tabulatedSkeletons{u"MMMd", u"EEEEMMMdy", u"jmm", u"EEEEMMMd",
                                                                    u"MMMdjmm"};

/** ICU's pattern for `skeleton` in the locale `localeName` ("MMMd" gives "d MMM" in en_GB), empty
    when ICU has none. Opening ICU's generator is slow: callers keep what it gives. */
[[nodiscard]] QString icuPattern(const QByteArray &localeName, const QString &skeleton);

/** An ICU date pattern ("EEEE, MMM d, y", "h:mm\u202Fa") as a QLocale::toString format, its
    literal text quoted; none for a field QLocale cannot show (day periods, eras, stand-alone
    names, 1-24 and 0-11 hours, zones). */
[[nodiscard]] std::optional<QString> qtFormat(QStringView icuPattern);

/** One row of the table the build makes (quillmark-date-patterns): "en_GB|MMMd" and its
    QLocale::toString format, for each locale and skeleton where QLocale renders as ICU does. */
struct Tabulated
{
    const char16_t *localeAndSkeleton;
    const char16_t *format;
};

} // namespace quillmark::DatePatterns
