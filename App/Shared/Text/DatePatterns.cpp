#include "App/Shared/Text/DatePatterns.h"

#include <unicode/udatpg.h>

#include <array>
#include <memory>

namespace quillmark::DatePatterns {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// QLocale's field for `count` ICU letters `letter`, or empty where it has none that reads the same.
QString qtField(QChar letter, qsizetype count)
{
    switch (letter.unicode()) {
    case u'd':
    case u'H':
    case u'h':
    case u'm':
    case u's':
        return count <= 2 ? QString(count, letter) : QString();
    case u'M':
        return count <= 4 ? QString(count, letter) : QString();
    case u'E':
        return count <= 3 ? QStringLiteral("ddd") : count == 4 ? QStringLiteral("dddd") : QString();
    case u'y':
        return count == 1 ? QStringLiteral("yyyy") : count == 2 ? QStringLiteral("yy") : QString();
    case u'a':
        return count <= 3 ? QStringLiteral("Ap") : QString(); // the locale's own AM/PM text, case kept
    default:
        return {};
    }
}

} // namespace

QString icuPattern(const QByteArray &localeName, const QString &skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(
        udatpg_open(localeName.constData(), &status), udatpg_close);
    std::array<UChar, 128> pattern{};
    const int32_t length = U_SUCCESS(status)
        ? udatpg_getBestPattern(generator.get(), reinterpret_cast<const UChar *>(skeleton.utf16()),
                                int32_t(skeleton.size()), pattern.data(), int32_t(pattern.size()), &status)
        : 0;
    return U_SUCCESS(status) && length < int32_t(pattern.size())
        ? QString(reinterpret_cast<const QChar *>(pattern.data()), length)
        : QString();
}

std::optional<QString> qtFormat(QStringView icuPattern)
{
    QString result;
    QString literal;
    const auto flushLiteral = [&] {
        if (literal.isEmpty())
            return;
        result += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
        literal.clear();
    };
    for (qsizetype i = 0; i < icuPattern.size();) {
        const QChar c = icuPattern[i];
        if (c == u'\'') {
            if (i + 1 < icuPattern.size() && icuPattern[i + 1] == u'\'') { // '' is a quote
                literal += u'\'';
                i += 2;
                continue;
            }
            // a quoted text, in which '' is a quote too
            for (++i;; ++i) {
                if (i == icuPattern.size())
                    return std::nullopt;
                if (icuPattern[i] != u'\'')
                    literal += icuPattern[i];
                else if (i + 1 < icuPattern.size() && icuPattern[i + 1] == u'\'')
                    literal += icuPattern[++i];
                else
                    break;
            }
            ++i;
            continue;
        }
        if (!isAsciiLetter(c)) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype count = 1;
        while (i + count < icuPattern.size() && icuPattern[i + count] == c)
            ++count;
        const QString field = qtField(c, count);
        if (field.isEmpty())
            return std::nullopt;
        flushLiteral();
        result += field;
        i += count;
    }
    flushLiteral();
    return result;
}

} // namespace quillmark::DatePatterns
