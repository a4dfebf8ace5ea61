#include "tests/Demo/DemoDatabase.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <QDateTime>
#include <QFile>

#include <random>

namespace quillmark::demo {

using namespace focuskit;

namespace {

struct App {
    const char *bundleId;
    const char *name;
};
struct GoalPlan {
    const char *name;
    const char *colorHex;
    App app;
    const char *host;
    std::optional<qint64> targetAmount;
    TargetUnit unit;
    std::optional<TargetPeriod> period;
};

const GoalPlan goalPlans[] = {
    {"Thesis", "#4CD676", {"org.gnome.TextEditor", "Text Editor"}, "scholar.example.edu", 4 * 3600,
     TargetUnit::seconds, TargetPeriod::daily},
    {"Quillmark code", "#3B9EF5", {"code", "Visual Studio Code"}, "github.com", 10 * 3600,
     TargetUnit::seconds, TargetPeriod::weekly},
    {"Illustrations", "#A855F7", {"org.inkscape.Inkscape", "Inkscape"}, "figma.com", std::nullopt,
     TargetUnit::seconds, std::nullopt},
    {"Reading", "#F59E0B", {"org.gnome.Evince", "Document Viewer"}, "arxiv.org", 20, TargetUnit::count,
     TargetPeriod::weekly},
    {"Spanish", "#14B8A6", {"org.gnome.Gnote", "Notes"}, "duolingo.example.com", 30 * 60, TargetUnit::seconds,
     TargetPeriod::daily},
};
const App driftApps[] = {{"org.gnome.Fractal", "Fractal"}, {"org.gnome.Lollypop", "Lollypop"},
                         {"org.gnome.Nautilus", "Files"}};
const char *const driftHosts[] = {"news.example.com", "video.example.com", "social.example.net",
                                  "mail.example.com", "shop.example.com"};
constexpr App browser{"firefox-esr", "Firefox ESR"};

class Generator
{
public:
    Generator(AppDatabase &database, double now, const Calendar &calendar, unsigned seed)
        : m_database(database), m_now(now), m_calendar(calendar), m_random(seed)
    {
    }

    void run()
    {
        const QDate today = CalendarDay::dateOf(m_now, m_calendar);
        for (qsizetype g = 0; g < qsizetype(std::size(goalPlans)); ++g)
            addGoal(g);
        m_database.replaceDefaultWorkList({appTarget(QStringLiteral("default-work-list"), goalPlans[1].app),
                                           siteTarget(QStringLiteral("default-work-list"), "github.com")});
        // Sessions are ended in time order, as they would be in use: each end rebuilds the score
        // table through its own day.
        const QDate monday = today.addDays(Qt::Monday - today.dayOfWeek());
        const QDate busyDay = demoBusyDay(today);
        for (int back = 89; back >= 0; --back) {
            const QDate date = today.addDays(-back);
            const double midnight = date.startOfDay(m_calendar.timeZone).toSecsSinceEpoch();
            const bool weekend = date.dayOfWeek() >= Qt::Saturday;
            double cursor = midnight + 9 * 3600 + uniform(0, 1800);
            const int sessions = weekend ? uniform(0, 1) : uniform(1, 3);
            for (int s = 0; s < sessions; ++s) {
                const double planned = (s % 2 ? 45 : 25) * 60 + (uniform(0, 3) == 0 ? 35 * 60 : 0);
                if (back == 0 && cursor + planned > m_now - 40 * 60)
                    break;
                cursor = finishedSession(cursor, planned) + uniform(600, 2400);
                if (uniform(0, 2) == 0)
                    cursor = unloggedWork(cursor);
            }
            if (date == monday && monday < today)
                mondayEvening(date);
            if (date == busyDay)
                busyAfternoon(date);
        }
        logOneSuggestionAfterTheFact();
        runningSession(m_now - 23 * 60 - 17);
        // the day's first tick: the maintenance carries the scores on to today
        m_database.runMaintenance(m_now, 0, m_calendar);
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    QString newId()
    {
        std::uniform_int_distribution<quint32> word;
        QString hex;
        for (int i = 0; i < 4; ++i)
            hex += QStringLiteral("%1").arg(word(m_random), 8, 16, QLatin1Char('0'));
        hex = hex.toUpper();
        return hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) + u'-' + hex.mid(20, 12);
    }

    WorkTarget appTarget(const QString &goalId, const App &app)
    {
        WorkTarget target{newId(), goalId, TargetKind::app, QString::fromUtf8(app.bundleId), {}, {}, 0};
        return target;
    }
    WorkTarget siteTarget(const QString &goalId, const char *host)
    {
        WorkTarget target{newId(), goalId, TargetKind::site, {}, QString::fromUtf8(host), {}, 0};
        return target;
    }

    void addGoal(qsizetype index)
    {
        const GoalPlan &plan = goalPlans[index];
        Goal goal;
        goal.id = newId();
        goal.name = QString::fromUtf8(plan.name);
        goal.colorHex = QString::fromUtf8(plan.colorHex);
        goal.targetAmount = plan.targetAmount;
        goal.targetUnit = plan.unit;
        goal.targetLabel = plan.unit == TargetUnit::count ? std::optional<QString>(QStringLiteral("papers")) : std::nullopt;
        goal.targetPeriod = plan.period;
        goal.sortOrder = index;
        goal.createdAt = m_now - 120 * 86400;
        m_database.saveGoalWithTargets(goal, {appTarget(goal.id, plan.app), siteTarget(goal.id, plan.host)});
        m_goalIds.append(goal.id);
    }

    /** One stretch of activity from `at`; returns its end. */
    double activity(double at, double seconds, const App &app, const char *host = nullptr,
                    ActivityState state = ActivityState::active)
    {
        ActivityInterval interval;
        interval.startedAt = at;
        interval.endedAt = at + seconds;
        interval.state = state;
        if (state == ActivityState::active) {
            const App &front = host ? browser : app;
            interval.bundleId = QString::fromUtf8(front.bundleId);
            interval.appName = QString::fromUtf8(front.name);
            interval.isBrowser = host != nullptr;
            if (host)
                interval.host = QString::fromUtf8(host);
        }
        m_database.write([&](Connection &db) { IntervalStore::insert(interval, db); });
        return at + seconds;
    }

    /** Work on the goal's app and site with drift and idle between; returns the end. */
    double workedStretch(const GoalPlan &plan, double at, double until)
    {
        while (at < until) {
            const int pick = uniform(0, 9);
            const double left = until - at;
            if (pick < 5)
                at = activity(at, std::min(left, double(uniform(240, 900))), plan.app);
            else if (pick < 7)
                at = activity(at, std::min(left, double(uniform(120, 600))), plan.app, plan.host);
            else if (pick < 8)
                at = activity(at, std::min(left, double(uniform(30, 240))), driftApps[uniform(0, 2)]);
            else if (pick < 9)
                at = activity(at, std::min(left, double(uniform(20, 300))), browser, driftHosts[uniform(0, 4)]);
            else
                at = activity(at, std::min(left, double(uniform(60, 200))), browser, nullptr, ActivityState::idle);
        }
        return at;
    }

    Session plannedSession(double startedAt, double planned)
    {
        const qsizetype goal = uniform(0, int(m_goalIds.size()) - 1);
        Session session;
        session.id = newId();
        session.goalId = m_goalIds[goal];
        session.title = uniform(0, 2) == 0 ? std::optional<QString>(QString::fromUtf8(goalPlans[goal].name)) : std::nullopt;
        session.startedAt = startedAt;
        session.plannedSeconds = qint64(planned);
        session.hardStop = true;
        m_goalOfSession = goal;
        return session;
    }

    double finishedSession(double startedAt, double planned)
    {
        const Session session = plannedSession(startedAt, planned);
        m_database.insertSession(session);
        const bool early = uniform(0, 5) == 0;
        const double end = workedStretch(goalPlans[m_goalOfSession], startedAt,
                                         startedAt + (early ? planned * 0.6 : planned));
        m_database.endSession(session.id, end, early ? SessionEndReason::endedEarly : SessionEndReason::completed,
                              m_calendar, 5.0);
        return end;
    }

    /// This week's Monday evening: short sprints, more than a column of the week wall stacks.
    void mondayEvening(QDate date)
    {
        double cursor = date.startOfDay(m_calendar.timeZone).toSecsSinceEpoch() + 19 * 3600;
        for (int sprint = 0; sprint < 10; ++sprint)
            cursor = finishedSession(cursor, 10 * 60) + 120;
    }

    /// Short sessions back to back from 13:00, more than the cargo ship carries; a weekend's
    /// sessions end well before 13:00.
    void busyAfternoon(QDate date)
    {
        double cursor = date.startOfDay(m_calendar.timeZone).toSecsSinceEpoch() + 13 * 3600;
        for (int s = 0; s < demoBusyDaySessions; ++s)
            cursor = finishedSession(cursor, 8 * 60) + 120;
    }

    double unloggedWork(double at)
    {
        return workedStretch(goalPlans[uniform(0, int(std::size(goalPlans)) - 1)], at, at + uniform(1200, 2400));
    }

    /// The week's earliest stretch of unlogged work, logged as a session afterwards; the others stay
    /// suggestions.
    void logOneSuggestionAfterTheFact()
    {
        const DashboardSnapshot week = m_database.dashboardSnapshot(DashboardSnapshot::Range::week, m_now, m_calendar);
        if (week.suggestions.size() >= 2)
            m_database.acceptSuggestion(week.suggestions.front(), m_calendar);
    }

    void runningSession(double startedAt)
    {
        Session session = plannedSession(startedAt, 45 * 60);
        m_database.insertSession(session);
        const double lastChange = workedStretch(goalPlans[m_goalOfSession], startedAt, m_now - 200);
        // the app in front right now: the interval is still open
        ActivityInterval open;
        open.startedAt = lastChange;
        open.bundleId = QString::fromUtf8(goalPlans[m_goalOfSession].app.bundleId);
        open.appName = QString::fromUtf8(goalPlans[m_goalOfSession].app.name);
        m_database.write([&](Connection &db) { IntervalStore::insert(open, db); });
    }

    AppDatabase &m_database;
    double m_now;
    Calendar m_calendar;
    std::mt19937 m_random;
    QStringList m_goalIds;
    qsizetype m_goalOfSession = 0;
};

} // namespace

QDate demoBusyDay(QDate today)
{
    return today.addDays(-(today.dayOfWeek() - 1) - 14 + 5);
}

double demoNow()
{
    return double(QDateTime(QDate(2025, 6, 18), QTime(15, 30), QTimeZone("Europe/Berlin")).toSecsSinceEpoch());
}

Calendar demoCalendar()
{
    return Calendar{QTimeZone("Europe/Berlin"), Qt::Monday};
}

void writeDemoDatabase(const DatabaseLocation &location, double now, const Calendar &calendar, unsigned seed)
{
    if (const std::optional<QString> path = location.path()) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(*path + QLatin1String(suffix));
    }
    AppDatabase database(location, [now] { return now; });
    Generator(database, now, calendar, seed).run();
}

} // namespace quillmark::demo
