#include "App/Dashboard/Cards/UnloggedWork.h"

#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace quillmark::UnloggedWork {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("UnloggedWork", text);
}

} // namespace

QString title(const focuskit::SuggestedSessions::Candidate &candidate)
{
    QStringList labels;
    for (size_t i = 0; i < candidate.labels.size() && i < 2; ++i)
        labels << shownName(candidate.labels[i]);
    return translated("%1 in %2")
        .arg(formatCompactDuration(double(candidate.matchedSeconds)), labels.join(translated(" and ")));
}

QString timesText(const focuskit::SuggestedSessions::Candidate &candidate, const QTimeZone &zone)
{
    return translated("%1 to %2")
        .arg(DateText::weekdayDayMonthTime(candidate.startedAt, zone), DateText::hoursMinutes(candidate.endedAt, zone));
}

QString logItName(const focuskit::SuggestedSessions::Candidate &candidate, const QTimeZone &zone)
{
    return translated("Log it, %1, %2").arg(title(candidate), timesText(candidate, zone));
}

QString overflowText(qsizetype destinationCount)
{
    if (destinationCount <= shownDestinations)
        return {};
    return QLatin1Char('+') + QString::number(destinationCount - shownDestinations);
}

double iconColumnWidth(const std::vector<focuskit::SuggestedSessions::Candidate> &candidates)
{
    qsizetype icons = 0;
    for (const auto &candidate : candidates)
        icons = std::max(icons, std::min(qsizetype(candidate.destinations.size()), shownDestinations));
    return icons == 0 ? 0 : double(icons) * iconSidePx + double(icons - 1) * iconSpacingPx;
}

} // namespace quillmark::UnloggedWork
