#pragma once

#include "FocusKit/Rollups/Calendar.h"

#include <QByteArray>

#include <functional>

namespace quillmark {

class FocusModel;
class Settings;
class TrackingEngine;

/**
 * The wall clock's steps and the time zone: a step of the clock is taken once no session runs, and
 * a new system zone becomes the calendar, with the stored days keyed again in it. Holds the calendar
 * every model of the coordinator uses. Main thread.
 */
class TimeChanges
{
public:
    /** Everything must outlive it. */
    struct Dependencies {
        Settings &settings;
        FocusModel &model;
        TrackingEngine &engine;
        focuskit::Calendar calendar;
        /** The system's time zone now; empty: the calendar's zone is kept. */
        std::function<QByteArray()> systemZoneId;
        /** Called with the new calendar once the system's zone changed, the days were keyed
            again in it and the model read them: the other readers of days take it. */
        std::function<void(const focuskit::Calendar &)> onNewZone = {};
    };

    explicit TimeChanges(Dependencies dependencies);

    [[nodiscard]] const focuskit::Calendar &calendar() const { return m_calendar; }
    /** The ticker's step: a new system zone first (takeSystemZone; the model and onNewZone get
        the calendar and everything is read again), then a step of the wall clock. */
    void tick();

    /** Takes a step of the wall clock (TrackingEngine::followClockStep) while no session runs, and
        reads the model again when there was one. */
    void followClockStep();
    /** After a change of time zone since the days were last keyed (between runs), keys them again
        in the calendar's zone, so "today" and the lists of sessions name the same days. */
    void followTimeZone();
    /** True when the system's zone changed to another valid zone since the last call: calendar()
        is then in it, and the caller hands it to the models and keys the days again. */
    [[nodiscard]] bool takeSystemZone();

private:
    Settings &m_settings;
    FocusModel &m_model;
    TrackingEngine &m_engine;
    focuskit::Calendar m_calendar;
    std::function<QByteArray()> m_systemZoneId;
    std::function<void(const focuskit::Calendar &)> m_onNewZone;
    QByteArray m_lastSystemZone; // as last seen, so only a change of it moves the calendar
};

} // namespace quillmark
