#include "App/Dashboard/Cards/CardList.h"

#include <cmath>

namespace quillmark::CardList {

namespace {

bool hasToggle(qsizetype total)
{
    return total >= collapseThreshold;
}

} // namespace

qsizetype shownCount(qsizetype total, bool showingAll)
{
    return showingAll || total < collapseThreshold ? total : collapsedCount;
}

QString toggleText(qsizetype total, bool showingAll, const QString &collapsedPattern)
{
    if (!hasToggle(total))
        return {};
    return showingAll ? QStringLiteral("Show less") : collapsedPattern.arg(total);
}

QString focusedPercentText(const focuskit::Session &session)
{
    const std::optional<double> quality = session.focusQuality();
    if (!quality)
        return {};
    return QString::number(std::llround(*quality * 100)) + QStringLiteral("% focused");
}

qint64 focusedSeconds(const focuskit::Session &session)
{
    return session.focusedSeconds.value_or(0);
}

} // namespace quillmark::CardList
