#include "App/Shell/Maintenance/MaintenanceSchedule.h"

#include "App/Shell/DataFile/DataFileHealth.h"
#include "App/Shell/Maintenance/MaintenanceLog.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QLoggingCategory>

namespace quillmark {

MaintenanceSchedule::MaintenanceSchedule(Settings &settings, FocusModel &model, const DataFileHealth &dataFile,
                                         const focuskit::Calendar &calendar,
                                         std::function<void(const focuskit::DatabaseError &)> onDamage, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_model(model)
    , m_dataFile(dataFile)
    , m_calendar(calendar)
    , m_onDamage(std::move(onDamage))
    , m_maintenance(model.database(), calendar)
{
    m_maintenance.onDone = [](const focuskit::RetentionPruner::Report &report) {
        if (report.blockedOn) {
            qCWarning(lcMaintenance).noquote() << QStringLiteral("[Quillmark] retention stopped at ") + *report.blockedOn
                    + QStringLiteral(": not rolled up yet");
        }
    };
    m_maintenance.onFailed = [this](const std::exception &failure) { failed(failure); };
    connect(&m_settings, &Settings::lastMaintenanceDayChanged, this, [this] { m_maintainedDay.reset(); });
}

void MaintenanceSchedule::setCalendar(const focuskit::Calendar &calendar)
{
    m_calendar = calendar;
    m_maintainedDay.reset();
    m_maintenance.setCalendar(calendar);
}

void MaintenanceSchedule::runIfNeeded()
{
    // The day's key goes through the time zone: worked out again only once the clock leaves the
    // day already maintained (or the record of it or the zone changed).
    const double at = m_model.database().now();
    if (m_maintainedDay && at >= m_maintainedDay->start && at < m_maintainedDay->end)
        return;
    const QString today = focuskit::CalendarDay::key(at, m_calendar);
    if (m_settings.lastMaintenanceDay() == today) {
        m_maintainedDay = focuskit::CalendarDay::window(today, m_calendar);
        return;
    }
    if (m_maintenance.isRunning() || m_dataFile.isFileGone())
        return;
    // recorded before the work, so a failing run waits for the next day instead of every tick
    m_settings.setLastMaintenanceDay(today);
    m_maintainedDay = focuskit::CalendarDay::window(today, m_calendar);
    run();
}

void MaintenanceSchedule::run()
{
    m_maintenance.start(m_model.database().now(), m_settings.retentionDays());
}

void MaintenanceSchedule::failed(const std::exception &failure)
{
    const auto *error = dynamic_cast<const focuskit::DatabaseError *>(&failure);
    qCWarning(lcMaintenance).noquote() << QStringLiteral("[Quillmark] maintenance failed: ")
            + QString::fromUtf8(failure.what()) + (error ? QStringLiteral(" (") + error->detail() + u')' : QString());
    if (error && error->isDamage() && m_onDamage)
        m_onDamage(*error);
}

} // namespace quillmark
