#include "App/Shell/Models/FocusModel.h"

#include "App/Shared/Text/WebsiteHost.h"
#include "App/Shell/Models/SessionStartPlan.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Base/Uuid.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Focus/SessionEndFile.h"
#include "FocusKit/Storage/Files/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcModels, "quillmark.shell.models")

QString instantText(double at)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(at * 1000)).toString(Qt::ISODate);
}

} // namespace

FocusModel::FocusModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_database(dependencies.database)
    , m_settings(dependencies.settings)
    , m_appDisplayName(std::move(dependencies.appDisplayName))
    , m_calendar(std::move(dependencies.calendar))
    , m_tracker(std::move(dependencies.tracker))
    , m_islandState(m_settings)
{
    storeKeptEnd();
    refresh();
}

FocusModel::~FocusModel() = default;

// Setters: store always, notify on a real change only.

void FocusModel::setGoals(const std::vector<focuskit::Goal> &goals)
{
    if (goals == m_goals)
        return;
    m_goals = goals;
    Q_EMIT goalsChanged();
}

void FocusModel::setTargets(const std::map<QString, std::vector<focuskit::WorkTarget>> &targets)
{
    if (targets == m_targets)
        return;
    m_targets = targets;
    Q_EMIT targetsChanged();
}

void FocusModel::setSession(const std::optional<focuskit::Session> &session)
{
    if (session == m_session)
        return;
    m_session = session;
    Q_EMIT sessionChanged();
}

void FocusModel::setLive(const std::optional<focuskit::SessionOutcome> &live)
{
    if (live == m_live)
        return;
    m_live = live;
    Q_EMIT liveChanged();
}

void FocusModel::setToday(const focuskit::RangeQuery::Totals &today)
{
    if (today == m_today)
        return;
    m_today = today;
    Q_EMIT todayChanged();
}

void FocusModel::setLastError(const std::optional<QString> &error)
{
    if (error == m_lastError)
        return;
    m_lastError = error;
    Q_EMIT lastErrorChanged();
}

void FocusModel::setDataFileWarning(const QString &warning)
{
    if (warning == m_dataFileWarning)
        return;
    m_dataFileWarning = warning;
    Q_EMIT dataFileWarningChanged();
}

void FocusModel::setSitesWarning(const QString &warning)
{
    if (warning == m_sitesWarning)
        return;
    m_sitesWarning = warning;
    Q_EMIT sitesWarningChanged();
}

QString FocusModel::reportFailure(StorageAction action, const std::exception &error)
{
    const QString sentence = StorageFailure::report(action, error);
    setLastError(sentence);
    Q_EMIT writeFinished(action, sentence);
    return sentence;
}

void FocusModel::reportSuccess(StorageAction action)
{
    Q_EMIT writeFinished(action, QString());
}

// Snapshot and live outcome

void FocusModel::refresh()
{
    focuskit::FocusSnapshot snapshot;
    try {
        snapshot = m_database.focusSnapshot(m_database.now(), m_calendar);
    } catch (const std::exception &error) {
        setLastError(StorageFailure::report(StorageAction::readData, error));
        m_lastErrorIsFromRefresh = true;
        return;
    }
    setGoals(snapshot.goals);
    setTargets(snapshot.targets);
    setSession(snapshot.session);
    setToday(snapshot.today);
    tick();
    m_lastErrorIsFromRefresh = false;
    setLastError(std::nullopt);
}

void FocusModel::tick()
{
    if (!m_session) {
        setLive(std::nullopt);
        return;
    }
    try {
        const std::vector<focuskit::ActivityInterval> unwritten = m_tracker.unwritten ? m_tracker.unwritten()
                                                                                     : std::vector<focuskit::ActivityInterval>{};
        setLive(m_database.outcome(*m_session, m_database.now(), m_settings.effectiveGraceSeconds(), unwritten));
        m_liveFailure.reset();
    } catch (const std::exception &error) {
        // retried every second: say it once, not once a second
        const QString text = QString::fromUtf8(error.what());
        if (text != m_liveFailure)
            qCWarning(lcModels).noquote() << QStringLiteral("[Quillmark] live outcome failed: ") + text;
        m_liveFailure = text;
        setLive(std::nullopt);
    }
}

std::optional<double> FocusModel::remainingSeconds() const
{
    if (!m_session)
        return std::nullopt;
    return double(m_session->plannedSeconds) - (m_database.now() - m_session->startedAt);
}

void FocusModel::tickOrCatchUp()
{
    if (m_lastErrorIsFromRefresh)
        refresh();
    else
        tick();
}

std::optional<focuskit::SessionEndReason> FocusModel::dueEnd(RecordingHoldup holdup) const
{
    if (m_pendingEnd && m_pendingEnd->retrying) {
        if (holdup == RecordingHoldup::fileHeld)
            return std::nullopt;
        return m_pendingEnd->reason;
    }
    if (isTimeUp())
        return focuskit::SessionEndReason::completed;
    return std::nullopt;
}

bool FocusModel::isTimeUp() const
{
    if (!m_session || !m_session->hardStop)
        return false;
    const std::optional<double> remaining = remainingSeconds();
    return remaining && *remaining <= 0;
}

std::optional<focuskit::Goal> FocusModel::goalOfSession(const focuskit::Session &session) const
{
    if (!session.goalId)
        return std::nullopt;
    const auto found = std::find_if(m_goals.begin(), m_goals.end(),
                                    [&](const focuskit::Goal &goal) { return goal.id == *session.goalId; });
    return found == m_goals.end() ? std::nullopt : std::optional<focuskit::Goal>(*found);
}

bool FocusModel::listsApp(const QString &goalId, const QString &bundleId) const
{
    const auto listed = m_targets.find(goalId);
    return listed != m_targets.end()
        && std::any_of(listed->second.begin(), listed->second.end(), [&](const focuskit::WorkTarget &target) {
               return target.kind == focuskit::TargetKind::app && target.bundleId == bundleId;
           });
}

bool FocusModel::listsSite(const QString &goalId, const QString &host, const std::optional<QString> &pathPrefix) const
{
    const auto listed = m_targets.find(goalId);
    return listed != m_targets.end()
        && std::any_of(listed->second.begin(), listed->second.end(), [&](const focuskit::WorkTarget &target) {
               return target.kind == focuskit::TargetKind::site && target.host == host && target.pathPrefix == pathPrefix;
           });
}

QString FocusModel::targetSummary(const std::vector<focuskit::WorkTarget> &targets) const
{
    return SessionStartPlan::workListSummary(targets, m_appDisplayName);
}

// Operations

std::optional<focuskit::Session> FocusModel::startSession(const QString &title, int minutes, bool hardStop,
                                                          const std::optional<focuskit::Goal> &goal,
                                                          const std::vector<focuskit::WorkTarget> &targets)
{
    const QString trimmedTitle = title.trimmed();
    if (m_session || minutes < minimumMinutes || minutes > maximumMinutes || targets.empty())
        return std::nullopt;

    std::optional<focuskit::Goal> chosen = goal;
    if (!chosen && trimmedTitle.isEmpty())
        chosen = SessionStartPlan::goalWithWorkList(m_goals, m_targets, targets);
    const bool isNewGoal = !chosen;
    if (isNewGoal) {
        chosen = newGoalDraft();
        chosen->name = trimmedTitle.isEmpty() ? targetSummary(targets) : trimmedTitle;
    }
    const auto [session, sessionTargets]
        = SessionStartPlan::records(trimmedTitle, minutes, hardStop, *chosen, targets, m_database.now());

    try {
        m_database.startSession(session, isNewGoal ? chosen : std::nullopt, sessionTargets);
    } catch (const std::exception &error) {
        reportFailure(StorageAction::startSession, error);
        return std::nullopt;
    }
    reportSuccess(StorageAction::startSession);
    // The session is stored from here on: a failed reload must not report it as not started, or
    // the caller would offer to start it again while the store already runs it. The ticker keeps
    // refreshing until the model has caught up.
    refresh();
    if (m_session && m_session->id == session.id)
        return m_session;
    return m_lastErrorIsFromRefresh ? std::optional<focuskit::Session>(session) : std::nullopt;
}

std::optional<std::pair<focuskit::Session, focuskit::SessionOutcome>>
FocusModel::endSession(focuskit::SessionEndReason reason, std::optional<double> at)
{
    if (m_pendingEnd && (!m_session || m_pendingEnd->sessionId != m_session->id))
        dropPendingEnd(); // that session ended elsewhere
    if (!m_session)
        return std::nullopt;
    const focuskit::Session running = *m_session;
    if (m_pendingEnd) {
        reason = m_pendingEnd->reason;
        at = m_pendingEnd->at;
    }
    // A session started on a clock that ran ahead (a run before the clock was set back) ends at
    // its start, never before it.
    const double endAt = std::max(at.value_or(m_database.now()), running.startedAt);
    std::optional<focuskit::SessionOutcome> outcome;
    try {
        // what the tracker saw until now belongs in the outcome that is stored
        if (m_tracker.writeWaiting)
            m_tracker.writeWaiting();
        outcome = storeEnd(running.id, endAt, reason);
    } catch (const std::exception &error) {
        const StorageFailure::Cause cause = StorageFailure::causeOf(error);
        const bool passing = StorageFailure::isPassing(cause);
        // the ticker tries again every second: log the first failure, not every retry
        const bool repeated = m_pendingEnd.has_value();
        m_pendingEnd = PendingEnd{running.id, reason, endAt, passing};
        QString sentence = repeated ? StorageFailure::sentence(StorageFailure::failedText(StorageAction::endSession), cause)
                                    : StorageFailure::report(StorageAction::endSession, error);
        if (passing)
            sentence += u' '
                + QCoreApplication::translate("FocusModel",
                                              "Quillmark keeps trying, and the session ends at the time you asked.");
        setLastError(sentence);
        Q_EMIT writeFinished(StorageAction::endSession, sentence);
        return std::nullopt;
    }
    if (m_pendingEnd)
        dropPendingEnd();
    reportSuccess(StorageAction::endSession);
    refresh();
    if (!outcome)
        return std::nullopt;
    // the report reads the end and its reason: hand it the session as it was stored
    focuskit::Session ended = outcome->summarised(running);
    ended.endedAt = endAt;
    ended.endReason = reason;
    return std::pair{ended, *outcome};
}

std::optional<focuskit::SessionOutcome> FocusModel::storeEnd(const QString &id, double at,
                                                             focuskit::SessionEndReason reason,
                                                             std::optional<int> lockWaitMs)
{
    return m_database.endSession(id, at, reason, m_calendar, m_settings.effectiveGraceSeconds(), lockWaitMs);
}

std::optional<QString> FocusModel::keptEndPath() const
{
    if (!m_database.path())
        return std::nullopt;
    return focuskit::SessionEndFile::pathBeside(*m_database.path());
}

void FocusModel::dropPendingEnd()
{
    m_pendingEnd.reset();
    if (const std::optional<QString> path = keptEndPath())
        focuskit::PrivateFiles::removeFile(*path);
}

void FocusModel::storeKeptEnd()
{
    const std::optional<QString> path = keptEndPath();
    if (!path)
        return;
    std::optional<focuskit::SessionEndFile::Kept> kept;
    bool stored = false;
    try {
        kept = focuskit::SessionEndFile::load(*path);
        if (!kept)
            return;
        // none when the session ended elsewhere or is gone: the kept end has nothing left to do
        stored = storeEnd(kept->sessionId, kept->at, kept->reason).has_value();
    } catch (const std::exception &error) {
        const QString why = QString::fromUtf8(error.what());
        if (kept && StorageFailure::isPassing(StorageFailure::causeOf(error))) {
            // refused as it was in the last run: it waits as an end refused in this one does
            m_pendingEnd = PendingEnd{kept->sessionId, kept->reason, kept->at, true};
            qCWarning(lcModels).noquote() << QStringLiteral("[Quillmark] the session end kept in %1 waits: %2").arg(*path, why);
            return;
        }
        // it would fail at every start: the start goes on, and the file stays for a look
        qCWarning(lcModels).noquote()
            << QStringLiteral("[Quillmark] could not store the session end kept in %1: %2").arg(*path, why);
        return;
    }
    focuskit::PrivateFiles::removeFile(*path);
    qCInfo(lcModels).noquote() << (stored ? QStringLiteral("[Quillmark] stored the session end kept in %1")
                                          : QStringLiteral("[Quillmark] dropped the session end kept in %1: that "
                                                           "session no longer runs"))
                                          .arg(*path);
}

void FocusModel::settleBeforeExit(int lockWaitMs)
{
    if (!m_pendingEnd)
        return;
    const PendingEnd end = *m_pendingEnd;
    const std::optional<QString> path = keptEndPath();
    // kept first: a logout may kill the program while it waits
    const bool saved = path && focuskit::SessionEndFile::save({end.sessionId, end.reason, end.at}, *path);
    const auto unstored = [&](const QString &why) {
        if (saved)
            qCWarning(lcModels).noquote()
                << QStringLiteral("[Quillmark] the end of the session asked at %1 is not stored (%2); it is kept in %3 "
                                  "and stored at the next start")
                       .arg(instantText(end.at), why, *path);
        else
            qCWarning(lcModels).noquote()
                << QStringLiteral("[Quillmark] the end of the session asked at %1 is lost: it is not stored (%2) and it "
                                  "could not be kept beside the data file")
                       .arg(instantText(end.at), why);
    };
    if (m_tracker.unwritten && !m_tracker.unwritten().empty()) {
        unstored(QStringLiteral("what was recorded before it still waits"));
        return;
    }
    try {
        storeEnd(end.sessionId, end.at, end.reason, lockWaitMs);
    } catch (const std::exception &error) {
        unstored(QString::fromUtf8(error.what()));
        return;
    }
    dropPendingEnd();
}

focuskit::Goal FocusModel::newGoalDraft() const
{
    return SessionStartPlan::newGoalDraft(m_goals, m_database.now());
}

void FocusModel::addTarget(const focuskit::WorkTarget &target)
{
    try {
        m_database.insertWorkTarget(target);
    } catch (const std::exception &error) {
        reportFailure(StorageAction::addWorkTarget, error);
        return;
    }
    reportSuccess(StorageAction::addWorkTarget);
    refresh();
}

void FocusModel::addAppTarget(const QString &bundleId, const focuskit::Goal &goal)
{
    addTarget({focuskit::Uuid::newText(), goal.id, focuskit::TargetKind::app, bundleId, std::nullopt, std::nullopt,
               m_database.now()});
}

void FocusModel::addSiteTarget(const QString &hostText, const std::optional<QString> &pathPrefix,
                               const focuskit::Goal &goal)
{
    const std::optional<QString> host = websiteHostFromInput(hostText);
    if (!host)
        return;
    addTarget({focuskit::Uuid::newText(), goal.id, focuskit::TargetKind::site, std::nullopt, *host, pathPrefix,
               m_database.now()});
}

std::vector<focuskit::ContextRanker::Candidate> FocusModel::recentSessions(int limit) const
{
    // the same clock time seven calendar days ago; QDateTime keeps milliseconds, so carry the rest
    const double now = m_database.now();
    const double milliseconds = std::floor(now * 1000);
    const QDateTime weekAgo = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), m_calendar.timeZone).addDays(-7);
    const double from = weekAgo.isValid() ? double(weekAgo.toMSecsSinceEpoch()) / 1000 + (now - milliseconds / 1000) : now;
    try {
        return m_database.contextCandidates(from, now, limit);
    } catch (const std::exception &error) {
        qCWarning(lcModels).noquote() << QStringLiteral("[Quillmark] recent activity failed: ") + QString::fromUtf8(error.what());
        return {};
    }
}

} // namespace quillmark
