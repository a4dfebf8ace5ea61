#include "tests/Demo/HostileHistory.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

namespace quillmark::demo {

using namespace focuskit;

namespace {

QString markup(const QString &label, const QStringList &images)
{
    QString text = label + QStringLiteral(": <b>bold</b> <font size=7 color=red>huge</font> ")
                 + QStringLiteral("<a href=\"https://example.com/\">link</a> ");
    for (const QString &image : images)
        text += QStringLiteral("<img src=\"%1\"> ").arg(image);
    return text + QStringLiteral("&amp; Invoice\u202Efdp.exe");
}

class Writer
{
public:
    Writer(AppDatabase &database, double now, const Calendar &calendar, const QStringList &images)
        : m_database(database), m_now(now), m_calendar(calendar), m_images(images)
    {
    }

    void run()
    {
        const QStringList goals = hostileNames(QStringLiteral("goal"), m_images);
        const QStringList classes = hostileNames(QStringLiteral("class"), m_images);
        const QStringList hosts = hostileNames(QStringLiteral("host"), m_images);
        const QStringList titles = hostileNames(QStringLiteral("title"), m_images);
        std::vector<WorkTarget> defaults;
        for (int i = 0; i < 2; ++i) {
            Goal goal;
            goal.id = newId();
            goal.name = goals[i];
            goal.colorHex = i == 0 ? QStringLiteral("#E0554A") : QStringLiteral("#3B9EF5");
            goal.targetAmount = 3600;
            goal.targetPeriod = TargetPeriod::daily;
            goal.sortOrder = i;
            goal.createdAt = m_now - 7 * 86400;
            const std::vector<WorkTarget> targets = workList(goal.id, i, classes[i], hosts[i]);
            m_database.saveGoalWithTargets(goal, targets);
            defaults.insert(defaults.end(), targets.begin(), targets.end());
            m_goalIds.append(goal.id);
        }
        for (WorkTarget &target : defaults) {
            target.id = newId();
            target.goalId = QStringLiteral("default-work-list");
        }
        m_database.replaceDefaultWorkList(defaults);

        double at = double(CalendarDay::dateOf(m_now, m_calendar).startOfDay(m_calendar.timeZone).toSecsSinceEpoch())
                  + 9 * 3600;
        for (int i = 0; i < 2; ++i) {
            Session session;
            session.id = newId();
            session.goalId = m_goalIds[i];
            session.title = titles[i];
            session.startedAt = at;
            session.plannedSeconds = 30 * 60;
            m_database.insertSession(session);
            at = stretch(at, i, classes[i], hosts[i]);
            m_database.endSession(session.id, at, SessionEndReason::completed, m_calendar, 5.0);
            at += 600;
        }
        // unlogged: the same work without a session, offered as a suggestion
        at = stretch(stretch(at, 0, classes[0], hosts[0]), 1, classes[1], hosts[1]);

        Session running;
        running.id = newId();
        running.goalId = m_goalIds[0];
        running.title = titles[0];
        running.startedAt = m_now - 20 * 60;
        running.plannedSeconds = 45 * 60;
        m_database.insertSession(running);
        const double open = stretch(running.startedAt, 0, classes[0], hosts[0]);
        ActivityInterval front;
        front.startedAt = std::min(open, m_now - 60);
        front.bundleId = hostileAppIds[0];
        front.appName = hostileNames(QStringLiteral("app"), m_images)[0];
        insert(front);
    }

private:
    QString newId()
    {
        return QStringLiteral("%1-0000-4000-8000-000000000000").arg(++m_ids, 8, 16, QLatin1Char('0')).toUpper();
    }

    std::vector<WorkTarget> workList(const QString &goalId, int index, const QString &windowClass, const QString &host)
    {
        return {
            {newId(), goalId, TargetKind::app, hostileAppIds[index], {}, {}, m_now - 86400},
            {newId(), goalId, TargetKind::app, windowClass, {}, {}, m_now - 86400 + 1},
            {newId(), goalId, TargetKind::site, {}, host, {}, m_now - 86400 + 2},
        };
    }

    /** Eleven minutes in the hostile app, four in the window-class app, three on the site (in a
        browser), one away; returns the end. */
    double stretch(double at, int index, const QString &windowClass, const QString &host)
    {
        at = activity(at, 11 * 60, hostileAppIds[index], hostileNames(QStringLiteral("app"), m_images)[index]);
        at = activity(at, 4 * 60, windowClass, std::nullopt);
        at = activity(at, 3 * 60, QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"), host);
        ActivityInterval away;
        away.startedAt = at;
        away.endedAt = at + 60;
        away.state = ActivityState::idle;
        insert(away);
        return at + 60;
    }

    double activity(double at, double seconds, const QString &bundleId, const std::optional<QString> &appName,
                    const std::optional<QString> &host = std::nullopt)
    {
        ActivityInterval interval;
        interval.startedAt = at;
        interval.endedAt = at + seconds;
        interval.bundleId = bundleId;
        interval.appName = appName;
        interval.host = host;
        interval.isBrowser = host.has_value();
        insert(interval);
        return at + seconds;
    }

    void insert(const ActivityInterval &interval)
    {
        m_database.write([&](Connection &db) { IntervalStore::insert(interval, db); });
    }

    AppDatabase &m_database;
    double m_now;
    Calendar m_calendar;
    QStringList m_images;
    QStringList m_goalIds;
    int m_ids = 0;
};

} // namespace

QStringList hostileNames(const QString &label, const QStringList &images)
{
    const QString disguised = markup(label, images) + QChar(0) + QStringLiteral("\tnext\nline ")
                            + QString::fromUtf8("caf\xC3(\xFF");
    const QString longName = label + QStringLiteral(": <b>") + QString(10000, u'W');
    return {disguised, longName};
}

QByteArray hostileDesktopName(const QString &label, const QStringList &images)
{
    static const char tail[] = "\0\tnext caf\xC3(\xFF";
    return markup(label, images).toUtf8() + QByteArray(tail, sizeof tail - 1);
}

void writeHostileHistory(AppDatabase &database, double now, const Calendar &calendar, const QStringList &images)
{
    Writer(database, now, calendar, images).run();
}

} // namespace quillmark::demo
