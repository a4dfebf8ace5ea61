#include "App/Dashboard/Cards/CardList.h"

#include <QCoreApplication>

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
    return showingAll ? QCoreApplication::translate("CardList", "Show less") : collapsedPattern.arg(total);
}

QString focusedPercentText(const focuskit::Session &session)
{
    const std::optional<double> quality = session.focusQuality();
    if (!quality)
        return {};
    return QCoreApplication::translate("CardList", "%1% focused").arg(std::llround(*quality * 100));
}

qint64 focusedSeconds(const focuskit::Session &session)
{
    return session.focusedSeconds.value_or(0);
}

} // namespace quillmark::CardList
