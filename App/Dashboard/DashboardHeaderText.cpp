#include "App/Dashboard/DashboardHeaderText.h"

#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>

namespace quillmark::DashboardHeaderText {

QString subtitle(const std::optional<focuskit::DashboardSnapshot> &snapshot, double now, const QTimeZone &zone)
{
    if (showsRunning(snapshot))
        return QCoreApplication::translate("DashboardHeaderText", "In session · %1")
            .arg(shownName(
                snapshot->running->title.value_or(QCoreApplication::translate("DashboardHeaderText", "Focus"))));
    return DateText::weekdayDayMonth(snapshot ? snapshot->generatedAt : now, zone);
}

bool showsRunning(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    return snapshot && snapshot->running;
}

QString sessionButtonText(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    return showsRunning(snapshot) ? QCoreApplication::translate("DashboardHeaderText", "View session")
                                  : QCoreApplication::translate("DashboardHeaderText", "Start a session");
}

QString sessionButtonSymbol(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    return showsRunning(snapshot) ? QStringLiteral("arrow.up.right") : QStringLiteral("play.fill");
}

QString rangeName(focuskit::DashboardSnapshot::Range range)
{
    return QCoreApplication::translate("DashboardHeaderText", "Last %n days", nullptr,
                                       focuskit::DashboardSnapshot::days(range));
}

} // namespace quillmark::DashboardHeaderText
