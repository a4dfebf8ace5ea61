#include "App/Shell/Time/TimeChanges.h"

#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QLoggingCategory>
#include <QTimeZone>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcTime, "quillmark.shell.time")

}

TimeChanges::TimeChanges(Dependencies dependencies)
    : m_settings(dependencies.settings)
    , m_model(dependencies.model)
    , m_engine(dependencies.engine)
    , m_calendar(std::move(dependencies.calendar))
    , m_systemZoneId(std::move(dependencies.systemZoneId))
    , m_onNewZone(std::move(dependencies.onNewZone))
    , m_lastSystemZone(m_systemZoneId ? m_systemZoneId() : QByteArray())
{
}

void TimeChanges::tick()
{
    if (takeSystemZone()) {
        m_model.setCalendar(m_calendar);
        followTimeZone();
        m_model.refresh();
        if (m_onNewZone)
            m_onNewZone(m_calendar);
    }
    followClockStep();
}

void TimeChanges::followClockStep()
{
    // A running session keeps the time it started on, so that its length, its activity and its
    // planned end stay on one timeline; the step is taken once it has ended.
    if (m_model.hasSession() || !m_engine.followClockStep())
        return;
    m_model.refresh();
}

void TimeChanges::followTimeZone()
{
    const QString zone = QString::fromUtf8(m_calendar.timeZone.id());
    const std::optional<QString> keyedIn = m_settings.dayKeysZone();
    if (keyedIn == zone)
        return;
    if (keyedIn) {
        try {
            m_model.database().rekeyDays(m_model.database().now(), m_calendar);
        } catch (const std::exception &error) {
            // the days stay as they are; the next start tries again
            qCWarning(lcTime).noquote() << QStringLiteral("[Quillmark] keying the days in %1 failed: ").arg(zone)
                    + QString::fromUtf8(error.what());
            return;
        }
        m_model.refresh();
    }
    m_settings.setDayKeysZone(zone);
}

bool TimeChanges::takeSystemZone()
{
    if (!m_systemZoneId)
        return false;
    const QByteArray zone = m_systemZoneId();
    if (zone == m_lastSystemZone)
        return false;
    m_lastSystemZone = zone;
    const QTimeZone next(zone);
    if (!next.isValid() || next == m_calendar.timeZone)
        return false;
    qCInfo(lcTime).noquote() << QStringLiteral("[Quillmark] the time zone is now ") + QString::fromUtf8(zone);
    m_calendar.timeZone = next;
    return true;
}

} // namespace quillmark
