#include "App/Dashboard/DashboardHeaderText.h"

#include "App/Shared/DateText.h"
#include "App/Shared/ShownName.h"

namespace quillmark::DashboardHeaderText {

QString subtitle(const std::optional<focuskit::DashboardSnapshot> &snapshot, double now, const QTimeZone &zone)
{
    if (showsRunning(snapshot))
        return QStringLiteral("In session · ") + shownName(snapshot->running->title.value_or(QStringLiteral("Focus")));
    return DateText::weekdayDayMonth(snapshot ? snapshot->generatedAt : now, zone);
}

bool showsRunning(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    return snapshot && snapshot->running;
}

QString sessionButtonText(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    return showsRunning(snapshot) ? QStringLiteral("View session") : QStringLiteral("Start a session");
}

QString sessionButtonSymbol(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    return showsRunning(snapshot) ? QStringLiteral("arrow.up.right") : QStringLiteral("play.fill");
}

QString rangeName(focuskit::DashboardSnapshot::Range range)
{
    return QStringLiteral("Last %1 days").arg(focuskit::DashboardSnapshot::days(range));
}

} // namespace quillmark::DashboardHeaderText
