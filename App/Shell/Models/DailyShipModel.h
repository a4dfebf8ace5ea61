#pragma once

#include "FocusKit/Records/Session.h"
#include "FocusKit/Rollups/Calendar.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <optional>
#include <vector>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

/**
 * The daily cargo picture: the finished sessions of one calendar day, the running session when it
 * belongs to that day, the shown day and the last loading failure. The shown day is today unless
 * an earlier day was selected; a model left on today follows midnight at its next load.
 *
 * Every write stores and notifies only on a real change. Creating the model loads nothing.
 * "Now" is the database's clock. Main thread only; nothing here throws.
 */
class DailyShipModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cargo models come from the coordinator or a dashboard model")
    Q_PROPERTY(QString shipError READ shipErrorText NOTIFY shipErrorChanged FINAL)

public:
    explicit DailyShipModel(focuskit::AppDatabase &database,
                            focuskit::Calendar calendar = focuskit::Calendar::current(), QObject *parent = nullptr);

    /** The shown day's first instant; none for today (never today or a future day). */
    [[nodiscard]] const std::optional<double> &selectedShipDay() const { return m_selectedShipDay; }
    /** Finished sessions that started on the shown day, by start then id. */
    [[nodiscard]] const std::vector<focuskit::Session> &shipSessions() const { return m_shipSessions; }
    [[nodiscard]] const std::optional<QString> &shipError() const { return m_shipError; }
    /** The running session the last load was given, of any day. */
    [[nodiscard]] const std::optional<focuskit::Session> &running() const { return m_running; }
    /** When the last load ran; none before the first. */
    [[nodiscard]] const std::optional<double> &refreshedAt() const { return m_refreshedAt; }
    /** running() when it started on the shown day. */
    [[nodiscard]] std::optional<focuskit::Session> runningForShownDay() const;

    [[nodiscard]] QString shipErrorText() const { return m_shipError.value_or(QString()); }

    /** The database's clock, which every selection and load reads. */
    [[nodiscard]] double now() const;
    /** The shown day as an instant: selectedShipDay, or now for today. */
    [[nodiscard]] double shownDay() const;
    [[nodiscard]] const focuskit::Calendar &calendar() const { return m_calendar; }

    /** Shows the day of `day` (today for a future instant) and reloads. */
    Q_INVOKABLE void select(double day);
    /** Moves the shown day by calendar days (negative: earlier) and selects it; never past today. */
    Q_INVOKABLE void moveSelection(int days);
    /** Loads the shown day and records `running`; a failure empties the list and sets shipError. */
    void reload(const std::optional<focuskit::Session> &running);
    /** The calendar of the next reads (after a change of time zone); reload() reads again. A
        selected day stays the same date, now in the new zone (today when that date is today there). */
    void setCalendar(const focuskit::Calendar &calendar);
    /** Reloads only when the running session's id or the calendar day changed since the last load. */
    void refreshIfNeeded(const std::optional<focuskit::Session> &running, double now);

Q_SIGNALS:
    void selectedShipDayChanged();
    void shipSessionsChanged();
    void shipErrorChanged();
    void runningChanged();
    void refreshedAtChanged();

private:
    void setSelectedShipDay(const std::optional<double> &day);
    void setShipSessions(const std::vector<focuskit::Session> &sessions);
    void setShipError(const std::optional<QString> &error);
    void setRunning(const std::optional<focuskit::Session> &running);
    void setRefreshedAt(const std::optional<double> &at);
    [[nodiscard]] bool isSameDay(double a, double b) const;

    focuskit::AppDatabase &m_database;
    focuskit::Calendar m_calendar;
    std::optional<double> m_selectedShipDay;
    std::vector<focuskit::Session> m_shipSessions;
    std::optional<QString> m_shipError;
    std::optional<focuskit::Session> m_running;
    std::optional<double> m_refreshedAt;
};

} // namespace quillmark
