#include "App/Dashboard/CompactText.h"

#include "App/Shared/Text/DateText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillmark::CompactText {

QString todayDate(double generatedAt, const QTimeZone &zone, const QLocale &locale)
{
    return DateText::instantBySkeleton(generatedAt, QStringLiteral("EEEEMMMd"), zone, locale);
}

QString qualityText(const focuskit::RangeQuery::Totals &today)
{
    if (today.logged <= 0)
        return QStringLiteral("—");
    return QString::number(std::llround(double(today.focused) / double(today.logged) * 100)) + u'%';
}

double focusedShare(const focuskit::RangeQuery::Totals &today)
{
    if (today.logged <= 0)
        return 0;
    return std::clamp(double(today.focused) / double(today.logged), 0.0, 1.0);
}

QString loggedText(const focuskit::RangeQuery::Totals &today)
{
    return QCoreApplication::translate("CompactText", "%1 logged").arg(formatCompactDuration(double(today.logged)));
}

QString driftText(const focuskit::RangeQuery::Totals &today)
{
    return QCoreApplication::translate("CompactText", "%1 drift").arg(formatCompactDuration(double(today.drift)));
}

QString sessionTitle(const focuskit::DashboardSnapshot::Recent &recent)
{
    if (recent.session.title)
        return shownName(*recent.session.title);
    if (recent.goal)
        return shownName(recent.goal->name);
    return QCoreApplication::translate("CompactText", "Focus session");
}

QString startText(double startedAt, const QTimeZone &zone, const QLocale &locale)
{
    return DateText::instantBySkeleton(startedAt, QStringLiteral("MMMdjmm"), zone, locale);
}

QColor barColor(const focuskit::DashboardSnapshot::Recent &recent)
{
    return recent.goal ? colorFromHex(recent.goal->colorHex) : Palette::idle;
}

} // namespace quillmark::CompactText
