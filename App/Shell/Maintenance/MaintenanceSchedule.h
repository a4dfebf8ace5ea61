#pragma once

#include "App/Shell/Maintenance/DailyMaintenance.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/DayWindow.h"

#include <QObject>

#include <functional>
#include <optional>

namespace focuskit {
class DatabaseError;
}

namespace quillmark {

class DataFileHealth;
class FocusModel;
class Settings;

/**
 * When the daily maintenance runs: once a calendar day (the day recorded in the settings before the
 * work, so a failing run waits for the next day instead of every tick), never while the data file
 * is gone. What a run reports goes to the log; a damaged file to `onDamage`. Main thread.
 */
class MaintenanceSchedule : public QObject
{
    Q_OBJECT

public:
    /** The settings, the model and the data file's health must outlive it. */
    MaintenanceSchedule(Settings &settings, FocusModel &model, const DataFileHealth &dataFile,
                        const focuskit::Calendar &calendar,
                        std::function<void(const focuskit::DatabaseError &)> onDamage, QObject *parent = nullptr);

    /** Starts the day's run when the day has none yet. */
    void runIfNeeded();
    /** Starts a run now; it goes on in steps after this returns (see DailyMaintenance). */
    void run();
    /** The calendar the days are taken in, from the next check on. */
    void setCalendar(const focuskit::Calendar &calendar);
    [[nodiscard]] const DailyMaintenance &maintenance() const { return m_maintenance; }

private:
    void failed(const std::exception &failure);

    Settings &m_settings;
    FocusModel &m_model;
    const DataFileHealth &m_dataFile;
    focuskit::Calendar m_calendar;
    std::function<void(const focuskit::DatabaseError &)> m_onDamage;
    std::optional<focuskit::DayWindow> m_maintainedDay; // the day lastMaintenanceDay names, in m_calendar
    DailyMaintenance m_maintenance;
};

} // namespace quillmark
