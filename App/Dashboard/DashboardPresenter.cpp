#include "App/Dashboard/DashboardPresenter.h"

#include "App/Dashboard/Cards/CardList.h"
#include "App/Dashboard/CompactText.h"
#include "App/Dashboard/DashboardHeaderText.h"
#include "App/Dashboard/GoalProgressText.h"
#include "App/Shared/Theme/Palette.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"
#include "App/Shell/Models/DashboardModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shared/Windows/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

namespace quillmark {

namespace {
constexpr qsizetype compactGoalCount = 3;
constexpr qsizetype compactRecentCount = 2;

void call(const std::function<void()> &action)
{
    if (action)
        action();
}
} // namespace

const QList<QByteArray> DashboardPresenter::goalRoles{
    "goalId", "name", "colorHex", "symbol", "color", "periodText", "progressText", "goalFill", "loggedFill", "hasMark",
};
const QList<QByteArray> DashboardPresenter::rangeRoles{"rangeText", "rangeName", "selected"};
const QList<QByteArray> DashboardPresenter::recentRoles{"sessionId", "title",    "barColor", "startText",
                                                        "focusedText", "segments", "showsRule"};

DashboardPresenter::DashboardPresenter(DashboardModel &model, Actions actions, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_actions(std::move(actions))
    , m_shownGoals(&m_goals, [](int total) { return tr("Show all %n goals", nullptr, total); }, CardList::foldLimit)
    , m_recents(model.calendar().timeZone)
    , m_unlogged(model.calendar().timeZone)
{
    connect(&m_wall, &WallDayListModel::openRequested, this, &DashboardPresenter::openSession);
    connect(&m_recents, &RecentListModel::openRequested, this, &DashboardPresenter::openSession);
    connect(&m_unlogged, &UnloggedListModel::acceptRequested, this, &DashboardPresenter::accept);
    connect(&m_model, &DashboardModel::snapshotChanged, this, [this] {
        m_acceptedSinceShown.clear();
        present(m_model.snapshot());
    });
    connect(&m_model, &DashboardModel::lastErrorChanged, this, [this] {
        Q_EMIT lastErrorChanged();
        Q_EMIT stateChanged();
    });
    connect(&m_model, &DashboardModel::rangeChanged, this, [this] {
        showRange();
        Q_EMIT rangeChanged();
    });
    showRange();
    present(m_model.snapshot());
}

void DashboardPresenter::watchWindow(QWindow *window, bool reloadWhenShown)
{
    m_window = window;
    // A model started from another dashboard's snapshot reads its own after the window's first
    // frame, which shows the borrowed one.
    if (m_model.showsBorrowed())
        runAfterFirstFrame(window, this, [this] {
            if (m_window && m_window->isVisible())
                m_model.requestReload();
        });
    if (reloadWhenShown)
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                m_model.requestReload();
        });
    // Any window of ours becoming the focus window reloads every open dashboard, once per activation.
    // A window that has just opened takes the focus before its first frame: the read waits for
    // that frame, so that the new window is not held back by a dashboard behind it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (!focused || !m_window || !m_window->isVisible())
            return;
        runAfterFirstFrame(focused, this, [this] {
            if (m_window && m_window->isVisible())
                m_model.requestReload();
        });
    });
}

QString DashboardPresenter::lastError() const
{
    return m_model.lastErrorText();
}

QString DashboardPresenter::range() const
{
    return m_model.rangeText();
}

void DashboardPresenter::setRange(const QString &range)
{
    m_model.setRangeText(range);
}

DailyShipModel *DashboardPresenter::cargo() const
{
    return m_model.cargoPointer();
}

DashboardListModel::Row DashboardPresenter::goalRow(const focuskit::DashboardSnapshot::GoalProgress &progress)
{
    const focuskit::Goal &goal = progress.goal;
    return {goal.id,
            shownName(goal.name),
            goal.colorHex,
            goal.symbol.value_or(QString()),
            colorFromHex(goal.colorHex),
            GoalProgressText::periodText(goal),
            GoalProgressText::progressText(progress),
            GoalProgressText::goalFill(progress),
            GoalProgressText::loggedFill(progress),
            goal.targetAmount.has_value()};
}

void DashboardPresenter::present(const std::optional<focuskit::DashboardSnapshot> &snapshot)
{
    const QTimeZone &zone = m_model.calendar().timeZone;
    QList<DashboardListModel::Row> goalRows;
    QList<DashboardListModel::Row> recentRows;
    Shown shown;
    shown.hasSnapshot = snapshot.has_value();
    if (snapshot) {
        for (const auto &progress : snapshot->goals)
            goalRows.append(goalRow(progress));
        const qsizetype recents = std::min<qsizetype>(qsizetype(snapshot->recents.size()), compactRecentCount);
        for (qsizetype i = 0; i < recents; ++i) {
            const auto &recent = snapshot->recents[size_t(i)];
            recentRows.append({recent.session.id, CompactText::sessionTitle(recent), CompactText::barColor(recent),
                               CompactText::startText(recent.session.startedAt, zone),
                               formatCompactDuration(double(recent.session.focusedSeconds.value_or(0))),
                               QVariant::fromValue(QList<focuskit::Segment>(recent.timeline.begin(), recent.timeline.end())),
                               i + 1 < recents});
        }
        m_behaviour.show(*snapshot);
        m_donut.show(*snapshot);
        m_today.show(*snapshot, zone);
        m_todayStrip.setToday(snapshot->today, snapshot->running.has_value());
        m_score.setSnapshot(*snapshot);
        m_wall.setDays(snapshot->wall);
        m_recents.setZone(zone);
        m_recents.setRecents(snapshot->recents);
        m_unlogged.setZone(zone);
        m_unlogged.setCandidates(snapshot->suggestions);
        m_activities.setActivities(snapshot->activities, snapshot->range);
        m_compactActivities.setActivities(snapshot->activities, snapshot->range);
        shown.goalCountText = QCoreApplication::translate("DashboardPresenter", "%1 active").arg(snapshot->goals.size());
        shown.hasSuggestions = !snapshot->suggestions.empty();
    }
    shown.subtitle = DashboardHeaderText::subtitle(snapshot, m_model.database().now(), zone);
    shown.showsRunning = DashboardHeaderText::showsRunning(snapshot);
    shown.sessionButtonText = DashboardHeaderText::sessionButtonText(snapshot);
    shown.sessionButtonSymbol = DashboardHeaderText::sessionButtonSymbol(snapshot);

    m_goals.setRows(goalRows);
    m_compactGoals.setRows(goalRows.mid(0, compactGoalCount));
    m_compactRecents.setRows(recentRows);

    if (shown == m_shown)
        return;
    const bool stateDiffers = shown.hasSnapshot != m_shown.hasSnapshot;
    m_shown = std::move(shown);
    Q_EMIT shownChanged();
    if (stateDiffers)
        Q_EMIT stateChanged();
}

void DashboardPresenter::showRange()
{
    using Range = focuskit::DashboardSnapshot::Range;
    QList<DashboardListModel::Row> rows;
    for (const Range range : {Range::week, Range::month, Range::quarter})
        rows.append({focuskit::toString(range), DashboardHeaderText::rangeName(range), range == m_model.range()});
    m_ranges.setRows(rows);
}

void DashboardPresenter::reload()
{
    m_model.reload();
}

void DashboardPresenter::startSession() const
{
    call(m_actions.onStartSession);
}

void DashboardPresenter::openCompact() const
{
    call(m_actions.onOpenCompact);
}

void DashboardPresenter::openGoals() const
{
    call(m_actions.onOpenGoals);
}

void DashboardPresenter::openDetailed() const
{
    call(m_actions.onOpenDetailed);
}

void DashboardPresenter::openSession(const QString &sessionId) const
{
    if (!m_actions.onOpenSession)
        return;
    if (const std::optional<focuskit::DashboardSnapshot> &snapshot = m_model.snapshot()) {
        for (const auto &recent : snapshot->recents)
            if (recent.session.id == sessionId)
                return m_actions.onOpenSession(recent.session);
        for (const auto &day : snapshot->wall)
            for (const auto &session : day.sessions)
                if (session.id == sessionId)
                    return m_actions.onOpenSession(session);
    }
    for (const auto &session : m_model.cargo().shipSessions())
        if (session.id == sessionId)
            return m_actions.onOpenSession(session);
}

void DashboardPresenter::accept(const QString &candidateId)
{
    const std::optional<focuskit::DashboardSnapshot> &snapshot = m_model.snapshot();
    if (!snapshot || m_acceptedSinceShown.contains(candidateId))
        return;
    for (const auto &candidate : snapshot->suggestions) {
        if (candidate.id() != candidateId)
            continue;
        try {
            (void)m_model.database().acceptSuggestion(candidate, m_model.calendar());
        } catch (const std::exception &error) {
            m_model.setLastError(StorageFailure::report(StorageAction::logSuggestion, error));
            return;
        }
        m_acceptedSinceShown.append(candidateId);
        m_model.reload();
        return;
    }
}

} // namespace quillmark
