#include "FocusKit/Focus/TextOrder.h"

#include <algorithm>

namespace focuskit::TextOrder {

namespace {
// Below U+0300 every character is its own canonical composition, so such text needs no pass
// through the normaliser; this keeps ASCII hosts and bundle identifiers cheap.
bool isTriviallyComposed(QStringView text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0300; });
}

// Maps a UTF-16 unit so that unit order equals scalar-value order: surrogates (U+D800..U+DFFF)
// move above U+E000..U+FFFF, which moves down to make room.
char16_t scalarOrderKey(char16_t unit) noexcept
{
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    if (unit >= 0xD800)
        return char16_t(unit + 0x2000);
    return unit;
}
} // namespace

QString composed(const QString &text)
{
    if (isTriviallyComposed(text))
        return text;
    return text.normalized(QString::NormalizationForm_C);
}

int compareComposed(QStringView lhs, QStringView rhs) noexcept
{
    const qsizetype common = std::min(lhs.size(), rhs.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = lhs[i].unicode();
        const char16_t b = rhs[i].unicode();
        if (a != b)
            return scalarOrderKey(a) < scalarOrderKey(b) ? -1 : 1;
    }
    if (lhs.size() == rhs.size())
        return 0;
    return lhs.size() < rhs.size() ? -1 : 1;
}

int compare(const QString &lhs, const QString &rhs)
{
    return compareComposed(composed(lhs), composed(rhs));
}

bool isEqual(const QString &lhs, const QString &rhs)
{
    if (lhs == rhs)
        return true;
    if (isTriviallyComposed(lhs) && isTriviallyComposed(rhs))
        return false;
    return composed(lhs) == composed(rhs);
}

} // namespace focuskit::TextOrder
