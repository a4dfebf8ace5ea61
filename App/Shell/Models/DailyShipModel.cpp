#include "App/Shell/Models/DailyShipModel.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "App/Shared/Text/StorageFailure.h"


namespace quillmark {

namespace {
std::optional<QString> idOf(const std::optional<focuskit::Session> &session)
{
    return session ? std::optional<QString>(session->id) : std::nullopt;
}
} // namespace

DailyShipModel::DailyShipModel(focuskit::AppDatabase &database, focuskit::Calendar calendar, QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_calendar(std::move(calendar))
{
}

void DailyShipModel::setSelectedShipDay(const std::optional<double> &day)
{
    if (day == m_selectedShipDay)
        return;
    m_selectedShipDay = day;
    Q_EMIT selectedShipDayChanged();
}

void DailyShipModel::setShipSessions(const std::vector<focuskit::Session> &sessions)
{
    if (sessions == m_shipSessions)
        return;
    m_shipSessions = sessions;
    Q_EMIT shipSessionsChanged();
}

void DailyShipModel::setShipError(const std::optional<QString> &error)
{
    if (error == m_shipError)
        return;
    m_shipError = error;
    Q_EMIT shipErrorChanged();
}

void DailyShipModel::setRunning(const std::optional<focuskit::Session> &running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

void DailyShipModel::setRefreshedAt(const std::optional<double> &at)
{
    if (at == m_refreshedAt)
        return;
    m_refreshedAt = at;
    Q_EMIT refreshedAtChanged();
}

double DailyShipModel::now() const
{
    return m_database.now();
}

double DailyShipModel::shownDay() const
{
    return m_selectedShipDay.value_or(m_database.now());
}

bool DailyShipModel::isSameDay(double a, double b) const
{
    return focuskit::CalendarDay::dateOf(a, m_calendar) == focuskit::CalendarDay::dateOf(b, m_calendar);
}

std::optional<focuskit::Session> DailyShipModel::runningForShownDay() const
{
    if (m_running && isSameDay(m_running->startedAt, shownDay()))
        return m_running;
    return std::nullopt;
}

void DailyShipModel::select(double day)
{
    const double now = m_database.now();
    const double instant = now < day ? now : day;
    const std::optional<focuskit::DayWindow> window =
        focuskit::CalendarDay::window(focuskit::CalendarDay::dateOf(instant, m_calendar), m_calendar);
    if (!window || isSameDay(window->start, now))
        setSelectedShipDay(std::nullopt);
    else
        setSelectedShipDay(window->start);
    reload(m_running);
}

void DailyShipModel::moveSelection(int days)
{
    const QDate date = focuskit::CalendarDay::dateOf(shownDay(), m_calendar).addDays(days);
    std::optional<focuskit::DayWindow> window = focuskit::CalendarDay::window(date, m_calendar);
    // A day the zone skipped whole has no instant to show (its window is empty): step over it,
    // or stepping back from the day after it would land on that day again.
    if (window && !(window->end > window->start) && days != 0)
        window = focuskit::CalendarDay::window(date.addDays(days > 0 ? 1 : -1), m_calendar);
    if (!window)
        return;
    select(window->start);
}

void DailyShipModel::setCalendar(const focuskit::Calendar &calendar)
{
    // The selection is the first instant of a date in the old zone; read in a zone further west
    // that instant falls on the date before.
    const QDate selected = m_selectedShipDay ? focuskit::CalendarDay::dateOf(*m_selectedShipDay, m_calendar) : QDate();
    m_calendar = calendar;
    if (!m_selectedShipDay)
        return;
    const std::optional<focuskit::DayWindow> window = focuskit::CalendarDay::window(selected, m_calendar);
    if (!window || focuskit::CalendarDay::dateOf(m_database.now(), m_calendar) <= selected)
        setSelectedShipDay(std::nullopt);
    else
        setSelectedShipDay(window->start);
}

void DailyShipModel::reload(const std::optional<focuskit::Session> &running)
{
    setRunning(running);
    setRefreshedAt(m_database.now());
    try {
        const std::vector<focuskit::Session> sessions = m_database.sessions(shownDay(), m_calendar);
        setShipSessions(sessions);
        setShipError(std::nullopt);
    } catch (const std::exception &error) {
        setShipSessions({});
        setShipError(StorageFailure::report(StorageAction::loadDay, error));
    }
}

void DailyShipModel::refreshIfNeeded(const std::optional<focuskit::Session> &running, double now)
{
    if (idOf(running) != idOf(m_running) || !m_refreshedAt || !isSameDay(*m_refreshedAt, now))
        reload(running);
}

} // namespace quillmark
