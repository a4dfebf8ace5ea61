#include "App/Tracking/TrackingEngine.h"

#include "App/Tracking/TrackingLog.h"
#include "FocusKit/Base/SteadyClock.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "FocusKit/Tracking/ActivitySource.h"
#include "FocusKit/Tracking/IntervalBacklogFile.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <utility>

#include <sys/statvfs.h>

using namespace focuskit;

namespace quillmark {

namespace {

std::optional<QString> backlogPathOf(const AppDatabase &database)
{
    if (!database.path())
        return std::nullopt;
    return IntervalBacklogFile::pathBeside(*database.path());
}

bool passes(const std::exception &error)
{
    const auto *database = dynamic_cast<const DatabaseError *>(&error);
    return database && (database->isBusy() || database->isDiskFull());
}

/** What an earlier run kept at its end goes in before crash recovery looks for open intervals:
    it closes the interval that run left open where it really ended. */
void storeKeptBacklog(AppDatabase &database)
{
    const std::optional<QString> path = backlogPathOf(database);
    if (!path)
        return;
    std::optional<IntervalBacklog> kept;
    try {
        kept = IntervalBacklogFile::load(*path);
        if (!kept)
            return;
        database.write([&](Connection &db) { kept->storeKept(db); });
    } catch (const std::exception &error) {
        // A busy file or a full disk stops the start as crash recovery's write would; anything
        // else would fail at every start: the start goes on, and the file stays for a look.
        if (passes(error))
            throw;
        qCWarning(lcTracking).noquote() << QStringLiteral("[Quillmark] could not store what the last run kept in %1: %2")
                                               .arg(*path, QString::fromUtf8(error.what()));
        return;
    }
    IntervalBacklogFile::remove(*path);
    qCInfo(lcTracking).noquote() << QStringLiteral("[Quillmark] stored what the last run kept in %1").arg(*path);
}

CrashRecovery::Outcome recoverAt(AppDatabase &database, double now)
{
    storeKeptBacklog(database);
    return database.write([now](Connection &db) { return CrashRecovery::recover(now, db); });
}

// Less than this left is no room: about what one write of the recording adds to the log.
constexpr qint64 noRoomBytes = 64 * 1024;

/** Whether the disk holding `folder` has room for an unprivileged write; true when it cannot be
    asked, since the writes tell then. */
bool hasRoom(const QByteArray &folder)
{
    struct statvfs disk {};
    if (::statvfs(folder.constData(), &disk) != 0)
        return true;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize) >= noRoomBytes;
}
} // namespace

TrackingEngine::TrackingEngine(AppDatabase &database, ActivitySource &source, double now, double heartbeatSeconds,
                               QObject *parent)
    : QObject(parent)
    , m_database(database)
    , m_source(source)
    , m_heartbeatSeconds(heartbeatSeconds)
    , m_recovery(recoverAt(database, now)) // before the writer looks for an open interval
    , m_writer(database.writer())
{
    m_source.onAvailabilityChange = [engine = QPointer<TrackingEngine>(this)] {
        if (engine)
            engine->followAvailability();
    };
}

TrackingEngine::~TrackingEngine()
{
    if (m_isRunning) {
        m_source.stop();
        m_source.onChange = nullptr;
    }
    m_source.onAvailabilityChange = nullptr;
}

void TrackingEngine::start()
{
    startFrom(std::nullopt);
}

void TrackingEngine::startLater(double from)
{
    if (!m_isRunning)
        m_pendingFrom = from;
}

void TrackingEngine::startPending()
{
    if (const std::optional<double> from = m_pendingFrom)
        startFrom(from);
}

void TrackingEngine::startFrom(std::optional<double> from)
{
    m_pendingFrom.reset();
    if (m_isRunning)
        return;
    if (const std::optional<QString> reason = m_source.unavailableReason()) {
        // Recording "active, no app" for every moment would be wrong data; record nothing instead.
        if (*reason != m_unavailableReason)
            qCWarning(lcTracking).noquote() << QStringLiteral("[Quillmark] tracking unavailable: ") + *reason;
        setUnavailableReason(*reason);
        m_waitsForSource = true;
        return;
    }
    m_waitsForSource = false;
    setUnavailableReason(QString());
    setRunning(true);

    m_source.onChange = [engine = QPointer<TrackingEngine>(this)](const ActivitySnapshot &snapshot) {
        if (engine)
            engine->handleSnapshot(snapshot);
    };
    m_startsFrom = from;
    m_source.start();
    m_startsFrom.reset();

    m_heartbeatTimer = std::make_unique<QTimer>();
    m_heartbeatTimer->setInterval(int(std::lround(m_heartbeatSeconds * 1000)));
    connect(m_heartbeatTimer.get(), &QTimer::timeout, this, &TrackingEngine::beat);
    m_heartbeatTimer->start();
    Q_EMIT heartbeatTimerChanged();
    beat();
}

void TrackingEngine::stop(double at)
{
    m_waitsForSource = false;
    m_pendingFrom.reset();
    if (!m_isRunning)
        return;
    setRunning(false);

    m_source.stop();
    m_source.onChange = nullptr;
    m_heartbeatTimer.reset();
    Q_EMIT heartbeatTimerChanged();
    // A refused close waits with the rest; after any other failure the interval stays open: the
    // next start continues from it, or crash recovery closes it at the last heartbeat.
    tryIntervalWrite([&] { m_writer.close(at); });
    setLatest(std::nullopt);
}

void TrackingEngine::setAsideForErase()
{
    m_setAside = m_writer.takeAll();
}

void TrackingEngine::finishErase(bool erased)
{
    std::optional<IntervalBacklog> setAside = std::exchange(m_setAside, std::nullopt);
    if (!setAside)
        return;
    if (erased) {
        if (!m_writer.hasWaitingChanges())
            setHoldup(RecordingHoldup::none);
        return;
    }
    const bool waited = !setAside->isEmpty();
    if (!m_writer.putBack(std::move(*setAside)) && waited)
        qCWarning(lcTracking).noquote() << QStringLiteral(
            "[Quillmark] what the data file refused before the delete is dropped: tracking recorded anew meanwhile");
}

std::optional<double> TrackingEngine::followClockStep()
{
    const std::optional<double> step = m_clock ? m_clock->step() : std::nullopt;
    if (!step)
        return std::nullopt;
    const focuskit::SteadyClock::Rebase rebase = m_clock->rebase();
    qCInfo(lcTracking).noquote() << QStringLiteral("[Quillmark] the clock was set %1 s %2; recording goes on from the new time")
                                        .arg(std::abs(*step), 0, 'f', 1)
                                        .arg(*step > 0 ? QStringLiteral("forward") : QStringLiteral("back"));
    if (!m_isRunning)
        return step;
    tryIntervalWrite([&] { m_writer.restamp(rebase.before, rebase.after); });
    beat(); // crash recovery must not cut at a beat of the old time
    return step;
}

void TrackingEngine::handleSnapshot(const ActivitySnapshot &snapshot)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (m_startsFrom && snapshot.at() > *m_startsFrom) {
        // What the source sees as it starts has held since the start was put off.
        handleSnapshot(ActivitySnapshot(*m_startsFrom, snapshot.state(), snapshot.bundleID(), snapshot.appName(),
                                        snapshot.site(), snapshot.isBrowser()));
        return;
    }
    setLatest(snapshot);
    tryIntervalWrite([&] { m_writer.apply(snapshot); });
}

void TrackingEngine::beat()
{
    const bool written = tryIntervalWrite([this] { m_writer.retry(); }); // a change the file refused
    try {
        const auto write = [this](Connection &db) { HeartbeatStore::beat(m_database.now(), db); };
        if (const std::optional<int> waitMs = lockWaitMs())
            m_database.writer().writeWaitingAtMost(*waitMs, write);
        else
            m_database.write(write);
        if (written)
            setHoldup(RecordingHoldup::none);
    } catch (const std::exception &error) {
        // A missed beat only makes crash recovery cut a little earlier; the next tick beats again.
        noteRefusal(error);
    }
}

void TrackingEngine::setDataFolder(const QString &folder)
{
    m_dataFolder = QFile::encodeName(folder);
}

void TrackingEngine::checkStorage()
{
    if (!m_isRunning) {
        // stopped while the file refused the close: it waits, and no heartbeat will try it
        if (m_holdup != RecordingHoldup::none)
            tryIntervalWrite([this] { m_writer.retry(); });
        return;
    }
    if (m_holdup == RecordingHoldup::fileHeld) {
        beat();
        return;
    }
    if (m_dataFolder.isEmpty())
        return;
    const bool room = hasRoom(m_dataFolder);
    const bool ranOut = m_hadRoom && !room;
    const bool cameBack = !m_hadRoom && room;
    m_hadRoom = room;
    const bool diskFull = m_holdup == RecordingHoldup::diskFull;
    if ((ranOut && !diskFull) || (cameBack && diskFull))
        beat();
}

void TrackingEngine::settleBeforeExit(int lockWaitMs)
{
    if (std::exchange(m_settled, true) || !m_writer.hasWaitingChanges())
        return;
    const std::optional<QString> kept = backlogPathOf(m_database);
    // kept first: a logout may kill the program while it waits
    const bool saved = kept && IntervalBacklogFile::save(m_writer.backlog(), *kept);
    const std::vector<ActivityInterval> waiting = m_writer.unwritten();
    const double from = waiting.empty() ? m_database.now() : waiting.front().endedAt.value_or(waiting.front().startedAt);
    const QString since = QDateTime::fromMSecsSinceEpoch(qint64(from * 1000)).toString(Qt::ISODate);
    m_writer.setLockWaitMs(lockWaitMs);
    try {
        m_writer.retry();
    } catch (const std::exception &error) {
        if (saved)
            qCWarning(lcTracking).noquote()
                << QStringLiteral("[Quillmark] the data file still refuses what was recorded since %1 (%2); it is kept in %3 "
                                  "and stored at the next start")
                       .arg(since, QString::fromUtf8(error.what()), *kept);
        else
            qCWarning(lcTracking).noquote()
                << QStringLiteral("[Quillmark] what was recorded since %1 is lost: the data file refuses it (%2) and it "
                                  "could not be kept beside it")
                       .arg(since, QString::fromUtf8(error.what()));
        return;
    }
    if (saved)
        IntervalBacklogFile::remove(*kept);
}

bool TrackingEngine::tryIntervalWrite(const std::function<void()> &write)
{
    m_writer.setLockWaitMs(lockWaitMs());
    const bool waited = m_writer.hasWaitingChanges();
    const std::optional<ActivityInterval> before = m_writer.open();
    try {
        write();
        // What waited in memory went first: the user hears of it at this change, not at the next
        // heartbeat. A repeat that wrote nothing tells nothing of the file.
        if (!m_writer.hasWaitingChanges() && (waited || m_writer.open() != before))
            setHoldup(RecordingHoldup::none);
        return true;
    } catch (const std::exception &error) {
        // once per holdup: its retries come every tick
        if (m_holdup == RecordingHoldup::none || !passes(error))
            qCWarning(lcTracking).noquote() << QStringLiteral("[Quillmark] interval write failed: ") + QString::fromUtf8(error.what());
        noteRefusal(error);
        return false;
    }
}

void TrackingEngine::noteRefusal(const std::exception &error)
{
    const auto *database = dynamic_cast<const DatabaseError *>(&error);
    if (database && database->isBusy())
        setHoldup(RecordingHoldup::fileHeld);
    else if (database && database->isDiskFull())
        setHoldup(RecordingHoldup::diskFull);
}

std::optional<int> TrackingEngine::lockWaitMs() const
{
    // Each write that meets the lock would hold the main thread for the whole busy wait.
    return m_holdup == RecordingHoldup::fileHeld ? std::optional(0) : std::nullopt;
}

void TrackingEngine::setHoldup(RecordingHoldup holdup)
{
    if (holdup == m_holdup)
        return;
    m_holdup = holdup;
    Q_EMIT holdupChanged();
}

void TrackingEngine::setRunning(bool running)
{
    if (running == m_isRunning)
        return;
    m_isRunning = running;
    Q_EMIT isRunningChanged();
}

void TrackingEngine::followAvailability()
{
    if (m_isRunning && m_source.unavailableReason()) {
        // What the source would report now is wrong data: stop, and start again once it can see.
        stop(m_database.now());
        start();
    } else if (!m_isRunning && m_waitsForSource) {
        start();
    }
}

void TrackingEngine::setUnavailableReason(const QString &reason)
{
    if (reason == m_unavailableReason)
        return;
    m_unavailableReason = reason;
    Q_EMIT unavailableReasonChanged();
}

void TrackingEngine::setLatest(const std::optional<ActivitySnapshot> &latest)
{
    if (latest == m_latest)
        return;
    m_latest = latest;
    Q_EMIT latestChanged();
}

} // namespace quillmark
