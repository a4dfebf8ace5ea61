#include "App/Dashboard/Cards/WeekWall.h"

#include "App/Dashboard/Cards/CardList.h"
#include "App/Shared/Text/CountText.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace quillmark::WeekWall {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("WeekWall", text);
}

const QString separator = QStringLiteral(" · ");

QDate dateOf(const focuskit::DashboardSnapshot::WallDay &day)
{
    // The key names the day in the snapshot's own calendar; the instant is only a fallback.
    const QDate keyed = QDate::fromString(day.day, Qt::ISODate);
    if (keyed.isValid())
        return keyed;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(day.date * 1000))).date();
}

} // namespace

QString summaryText(std::span<const focuskit::DashboardSnapshot::WallDay> days)
{
    qsizetype pieces = 0;
    qint64 focused = 0;
    double qualitySum = 0;
    qsizetype qualityCount = 0;
    for (const auto &day : days) {
        pieces += qsizetype(day.sessions.size());
        focused += day.focusedSeconds();
        for (const focuskit::Session &session : day.sessions) {
            if (const std::optional<double> quality = session.focusQuality()) {
                qualitySum += *quality;
                ++qualityCount;
            }
        }
    }
    QStringList parts{
        countText("WeekWall", "%n piece", "%n pieces", pieces),
        translated("%1 focused").arg(formatCompactDuration(double(focused))),
    };
    if (qualityCount > 0)
        parts << translated("%1% avg").arg(std::llround(qualitySum / double(qualityCount) * 100));
    return parts.join(separator);
}

QString cubeHelpText(const focuskit::Session &session)
{
    return shownName(session.title.value_or(translated("Session"))) + separator
         + formatCompactDuration(double(CardList::focusedSeconds(session))) + separator
         + CardList::focusedPercentText(session);
}

double cubeAreaHeight(double cubeWidth, int maxVisible)
{
    return (maxVisible - 1) * cubeRiseRatio * cubeWidth + cubeHeightRatio * cubeWidth;
}

double cubeLift(double cubeWidth, int index)
{
    return cubeRiseRatio * cubeWidth * index;
}

QString dayFocusedText(const focuskit::DashboardSnapshot::WallDay &day)
{
    if (day.sessions.empty())
        return QStringLiteral("–");
    return formatCompactDuration(double(day.focusedSeconds()));
}

QString dayLabelText(const focuskit::DashboardSnapshot::WallDay &day)
{
    const QLocale locale;
    QString label = locale.toString(dateOf(day), QStringLiteral("ddd"));
    if (day.isToday)
        label += translated(" · today");
    return locale.toUpper(label);
}

} // namespace quillmark::WeekWall
