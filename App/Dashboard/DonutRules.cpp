#include "App/Dashboard/DonutRules.h"

#include "App/Shared/Theme/Palette.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillmark::DonutRules {

using Slice = focuskit::DashboardSnapshot::Slice;

std::vector<Slice> sortedSlices(std::vector<Slice> slices)
{
    std::stable_sort(slices.begin(), slices.end(), [](const Slice &a, const Slice &b) {
        if (a.colorHex.has_value() != b.colorHex.has_value())
            return a.colorHex.has_value();
        return a.seconds > b.seconds;
    });
    return slices;
}

QColor sliceColor(const Slice &slice)
{
    return slice.colorHex ? colorFromHex(*slice.colorHex) : categoryColor(slice.bucket);
}

QString sliceSymbol(const Slice &slice)
{
    if (slice.colorHex)
        return QStringLiteral("flag");
    static const std::pair<const char *, const char *> symbols[] = {
        {"dev", "chevron.left.forwardslash.chevron.right"},
        {"design", "paintbrush.pointed"},
        {"writing", "doc.text"},
        {"communication", "bubble.left.and.bubble.right"},
        {"browsing", "globe"},
        {"media", "play.rectangle"},
        {"system", "gearshape"},
    };
    const QString bucket = slice.bucket.toLower();
    for (const auto &[name, symbol] : symbols)
        if (bucket == QLatin1String(name))
            return QString::fromLatin1(symbol);
    return QStringLiteral("square.grid.2x2");
}

qint64 sharePercent(qint64 seconds, qint64 tracked)
{
    return std::llround(double(seconds) / double(std::max<qint64>(tracked, 1)) * 100);
}

QString showAllText(int total)
{
    return QCoreApplication::translate("DonutRules", "All %n categories", nullptr, total);
}

QString subtitle(focuskit::DashboardSnapshot::Range range)
{
    return QCoreApplication::translate("DonutRules", "All tracked activity · last %n days", nullptr,
                                       focuskit::DashboardSnapshot::days(range));
}

} // namespace quillmark::DonutRules
