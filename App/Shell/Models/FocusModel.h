#pragma once

#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/Models/IslandState.h"
#include "App/Tracking/RecordingHoldup.h"
#include "FocusKit/Analytics/ContextRanker.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/SessionEndReason.h"
#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/RangeQuery.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace focuskit {
class AppDatabase;
}

namespace quillmark {

class Settings;

/**
 * What the island, the planner and the goals window show: the active goals with their work lists,
 * the running session and its live outcome, today's totals and the last error; and the session's
 * actions (start, end, work targets). The island's own state (expanded, its height, the progress
 * style, a pending update) is in the IslandState it holds.
 *
 * Every write stores the value and notifies only when it differs from the stored one (an absent
 * value equals only an absent one). Store failures land in lastError as a sentence for the user
 * (StorageFailure) and leave the rest as it was; every write also reports through writeFinished, so
 * each window shows the failures of its own writes. Refusals the model decides itself (a second
 * session, a bad duration, no targets) return nothing and leave lastError alone. "Now" is the
 * database's clock. Main thread only; nothing here throws.
 */
class FocusModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The coordinator creates the focus model")
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY sessionChanged FINAL)
    Q_PROPERTY(quillmark::IslandState *islandState READ islandStatePointer CONSTANT FINAL)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged FINAL)
    Q_PROPERTY(QString dataFileWarning READ dataFileWarning NOTIFY dataFileWarningChanged FINAL)
    Q_PROPERTY(QString sitesWarning READ sitesWarning NOTIFY sitesWarningChanged FINAL)

public:
    /** The display name of an installed app by its desktop-file ID; none when it is not installed. */
    using AppNameLookup = std::function<std::optional<QString>(const QString &bundleId)>;

    /** The tracker's side of the file: changes it keeps while the file cannot take them. */
    struct Tracker {
        /** What the waiting changes make of the intervals (IntervalWriter::unwritten). */
        std::function<std::vector<focuskit::ActivityInterval>()> unwritten;
        /** Writes the waiting changes; throws the store's error when they still cannot be written. */
        std::function<void()> writeWaiting;
    };

    struct Dependencies {
        focuskit::AppDatabase &database;
        Settings &settings;
        AppNameLookup appDisplayName;
        focuskit::Calendar calendar = focuskit::Calendar::current();
        Tracker tracker = {};
    };

    /** An end the store refused. The next endSession of that session keeps its reason and instant,
        so the session ends when the user asked, not when the file let it. `retrying`: the file was
        busy or the disk full, which pass; the coordinator's ticker tries again. */
    struct PendingEnd {
        QString sessionId;
        focuskit::SessionEndReason reason;
        double at = 0;
        bool retrying = false;
    };

    static constexpr int minimumMinutes = 1;
    static constexpr int maximumMinutes = 720;

    /** Loads the snapshot and the live outcome at once (refresh()). Before that, an end an earlier
        run kept beside the data file (settleBeforeExit) is stored when its session still runs; the
        file then goes, as it does when that session ended elsewhere. Refused again by a busy file
        or a full disk, the end waits as pendingEnd (the file stays); what cannot be read or stored
        otherwise is logged and left in its file. */
    explicit FocusModel(Dependencies dependencies, QObject *parent = nullptr);
    ~FocusModel() override;

    [[nodiscard]] focuskit::AppDatabase &database() const { return m_database; }

    [[nodiscard]] const std::vector<focuskit::Goal> &goals() const { return m_goals; }
    /** Each active goal's work list by goal id. */
    [[nodiscard]] const std::map<QString, std::vector<focuskit::WorkTarget>> &targets() const { return m_targets; }
    /** Whether the goal's work list holds the app. */
    [[nodiscard]] bool listsApp(const QString &goalId, const QString &bundleId) const;
    /** Whether the goal's work list holds the site under exactly this path prefix (none: the whole site). */
    [[nodiscard]] bool listsSite(const QString &goalId, const QString &host, const std::optional<QString> &pathPrefix) const;
    /** The running session as of the last refresh. */
    [[nodiscard]] const std::optional<focuskit::Session> &session() const { return m_session; }
    [[nodiscard]] bool hasSession() const { return m_session.has_value(); }
    /** The running session's outcome as of the last tick. */
    [[nodiscard]] const std::optional<focuskit::SessionOutcome> &live() const { return m_live; }
    [[nodiscard]] const focuskit::RangeQuery::Totals &today() const { return m_today; }
    [[nodiscard]] IslandState &islandState() { return m_islandState; }
    [[nodiscard]] const IslandState &islandState() const { return m_islandState; }
    [[nodiscard]] const std::optional<QString> &lastError() const { return m_lastError; }
    /** Whether a refresh failed and none has succeeded since (a failed write leaves it set). */
    [[nodiscard]] bool lastErrorIsFromRefresh() const { return m_lastErrorIsFromRefresh; }
    [[nodiscard]] const std::optional<PendingEnd> &pendingEnd() const { return m_pendingEnd; }
    /** What the user must know while the data file is gone, the disk is full or another program
        holds the file (DataFileHealth::warning, which the coordinator follows); empty otherwise. */
    [[nodiscard]] const QString &dataFileWarning() const { return m_dataFileWarning; }
    void setDataFileWarning(const QString &warning);
    /** That the running session counts websites which the browser in front does not let Quillmark
        see (UnseenSitesNotice); empty otherwise. */
    [[nodiscard]] const QString &sitesWarning() const { return m_sitesWarning; }
    void setSitesWarning(const QString &warning);

    void setLastError(const std::optional<QString> &error);
    /** A write of `action` made elsewhere on the database failed: its sentence into lastError and
        writeFinished. Returns the sentence. */
    QString reportFailure(StorageAction action, const std::exception &error);
    /** A write of `action` made elsewhere on the database succeeded (writeFinished). */
    void reportSuccess(StorageAction action);

    /** Reloads the focus snapshot in one read, then the live outcome (tick()), then clears
        lastError. On failure only lastError changes. */
    Q_INVOKABLE void refresh();
    /** The calendar of the next reads (after a change of time zone); refresh() reads again. */
    void setCalendar(const focuskit::Calendar &calendar) { m_calendar = calendar; }
    /** Recomputes the live outcome of the running session with the user's grace, counting the
        tracker's changes that wait to be written; a failure makes it absent and leaves lastError alone. */
    void tick();
    /** The ticker's step: a refresh that failed is tried again before anything else (the model
        would otherwise stay behind the store, and a stored hard-stop session would never be seen
        running); otherwise tick(). */
    void tickOrCatchUp();
    /** The end the ticker makes now: an end the busy file or the full disk refused, tried again
        with its reason and instant, but not while `holdup` says another program holds the file
        (the try would hold the main thread for the lock's wait); else `completed` once a hard
        stop's time is up. None otherwise. */
    [[nodiscard]] std::optional<focuskit::SessionEndReason> dueEnd(RecordingHoldup holdup) const;

    /** The program ends, after the tracker settled what waits (TrackingEngine::settleBeforeExit),
        as its activity belongs in the outcome. An end that waits (pendingEnd) is first kept in a
        file beside the data file (SessionEndFile), then stored, waiting up to `lockWaitMs` for
        another program that holds the file; the file goes once it is stored, else the next start
        stores it. Not tried while the tracker's changes still wait: the end comes after them.
        Logs what became of it. */
    void settleBeforeExit(int lockWaitMs);

    /** Planned seconds minus the seconds since the start, unclamped; none without a session. */
    [[nodiscard]] std::optional<double> remainingSeconds() const;
    /** The running session has a hard stop and no time left. */
    [[nodiscard]] bool isTimeUp() const;
    /** The session's goal among the active goals; none for a goal that is not active. */
    [[nodiscard]] std::optional<focuskit::Goal> goalOfSession(const focuskit::Session &session) const;
    /** A short name for a work list: "Notes", "Notes & github.com", "Notes & 2 more", "Focus session". */
    [[nodiscard]] QString targetSummary(const std::vector<focuskit::WorkTarget> &targets) const;

    /** Starts a planned session (1 to 720 minutes, at least one target) with `goal`, or else the
        first active goal with the same work list (blank title only), or else a new goal named after
        the title or the targets. Returns the running session once stored: also when the reload after
        the write failed (lastError then says so and the session is taken as started). None when
        refused or when the store refused the plan (lastError holds its message). */
    std::optional<focuskit::Session> startSession(const QString &title, int minutes, bool hardStop,
                                                  const std::optional<focuskit::Goal> &goal,
                                                  const std::vector<focuskit::WorkTarget> &targets);
    /** Ends the running session at `at` (now when none), after writing the tracker's waiting
        changes, so the outcome holds them. When an earlier end of the session failed, its reason and
        instant are used instead (pendingEnd). Returns the session as it was stored at its end (end
        time, reason and summary) with its outcome; none when nothing runs, the store failed
        (lastError, pendingEnd) or the store knew of no such running session. */
    std::optional<std::pair<focuskit::Session, focuskit::SessionOutcome>>
    endSession(focuskit::SessionEndReason reason, std::optional<double> at = std::nullopt);
    /** A new, unstored goal: the first unused palette colour, the next sort order, named "". */
    [[nodiscard]] focuskit::Goal newGoalDraft() const;
    void addAppTarget(const QString &bundleId, const focuskit::Goal &goal);
    /** Stores nothing, and leaves lastError alone, for text that names no website
        (websiteHostFromInput); a full address gives its host. */
    void addSiteTarget(const QString &hostText, const std::optional<QString> &pathPrefix, const focuskit::Goal &goal);
    /** Apps and websites of the last seven days that no work list holds; empty on a store failure. */
    [[nodiscard]] std::vector<focuskit::ContextRanker::Candidate> recentSessions(int limit) const;

    [[nodiscard]] IslandState *islandStatePointer() { return &m_islandState; }
    [[nodiscard]] QString lastErrorText() const { return m_lastError.value_or(QString()); }

Q_SIGNALS:
    void goalsChanged();
    void targetsChanged();
    void sessionChanged();
    void liveChanged();
    void todayChanged();
    void lastErrorChanged();
    /** A write on the database ended: `failure` is its sentence, empty when it succeeded. */
    void writeFinished(quillmark::StorageAction action, const QString &failure);
    void sitesWarningChanged();
    void dataFileWarningChanged();

private:
    void setGoals(const std::vector<focuskit::Goal> &goals);
    void setTargets(const std::map<QString, std::vector<focuskit::WorkTarget>> &targets);
    void setSession(const std::optional<focuskit::Session> &session);
    void setLive(const std::optional<focuskit::SessionOutcome> &live);
    void setToday(const focuskit::RangeQuery::Totals &today);
    /** The end of the session `id` in one write, with the calendar and grace of every read. */
    std::optional<focuskit::SessionOutcome> storeEnd(const QString &id, double at, focuskit::SessionEndReason reason,
                                                     std::optional<int> lockWaitMs = std::nullopt);
    /** See the constructor. */
    void storeKeptEnd();
    /** Where settleBeforeExit keeps an end; none in memory. */
    [[nodiscard]] std::optional<QString> keptEndPath() const;
    /** The end that waited is done with (stored, or its session ended elsewhere): so is its file. */
    void dropPendingEnd();
    /** Stores the target and reloads; a failure goes to lastError and writeFinished. */
    void addTarget(const focuskit::WorkTarget &target);

    focuskit::AppDatabase &m_database;
    Settings &m_settings;
    AppNameLookup m_appDisplayName;
    focuskit::Calendar m_calendar;
    Tracker m_tracker;
    IslandState m_islandState;

    std::vector<focuskit::Goal> m_goals;
    std::map<QString, std::vector<focuskit::WorkTarget>> m_targets;
    std::optional<focuskit::Session> m_session;
    std::optional<focuskit::SessionOutcome> m_live;
    focuskit::RangeQuery::Totals m_today;
    std::optional<QString> m_lastError;
    bool m_lastErrorIsFromRefresh = false;
    std::optional<PendingEnd> m_pendingEnd;
    QString m_dataFileWarning;
    QString m_sitesWarning;
    std::optional<QString> m_liveFailure; // the live outcome's last failure, logged once
};

} // namespace quillmark
