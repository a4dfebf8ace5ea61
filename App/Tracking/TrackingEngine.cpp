#include "App/Tracking/TrackingEngine.h"

#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Tracking/ActivitySource.h"
#include "FocusKit/Storage/HeartbeatStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcTracking, "quillmark.tracking")

using namespace focuskit;

namespace quillmark {

namespace {
CrashRecovery::Outcome recoverAt(AppDatabase &database, double now)
{
    return database.write([now](Connection &db) { return CrashRecovery::recover(now, db); });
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
}

TrackingEngine::~TrackingEngine()
{
    if (m_isRunning) {
        m_source.stop();
        m_source.onChange = nullptr;
    }
}

void TrackingEngine::start()
{
    if (m_isRunning)
        return;
    if (const std::optional<QString> reason = m_source.unavailableReason()) {
        // Recording "active, no app" for every moment would be wrong data; record nothing instead.
        if (*reason != m_unavailableReason)
            qCWarning(lcTracking).noquote() << QStringLiteral("[Quillmark] tracking unavailable: ") + *reason;
        setUnavailableReason(*reason);
        return;
    }
    setUnavailableReason(QString());
    setRunning(true);

    m_source.onChange = [engine = QPointer<TrackingEngine>(this)](const ActivitySnapshot &snapshot) {
        if (engine)
            engine->handleSnapshot(snapshot);
    };
    m_source.start();

    m_heartbeatTimer = std::make_unique<QTimer>();
    m_heartbeatTimer->setInterval(int(std::lround(m_heartbeatSeconds * 1000)));
    connect(m_heartbeatTimer.get(), &QTimer::timeout, this, &TrackingEngine::beat);
    m_heartbeatTimer->start();
    Q_EMIT heartbeatTimerChanged();
    beat();
}

void TrackingEngine::stop(double at)
{
    if (!m_isRunning)
        return;
    setRunning(false);

    m_source.stop();
    m_source.onChange = nullptr;
    m_heartbeatTimer.reset();
    Q_EMIT heartbeatTimerChanged();
    try {
        m_writer.close(at);
    } catch (const std::exception &) {
        // Left open on purpose: the next start continues from it, or crash recovery closes it at
        // the last heartbeat.
    }
    setLatest(std::nullopt);
}

void TrackingEngine::handleSnapshot(const ActivitySnapshot &snapshot)
{
    Q_ASSERT(QThread::currentThread() == thread());
    setLatest(snapshot);
    try {
        m_writer.apply(snapshot);
    } catch (const std::exception &error) {
        qCWarning(lcTracking).noquote() << QStringLiteral("[Quillmark] interval write failed: ") + QString::fromUtf8(error.what());
    }
}

void TrackingEngine::beat()
{
    try {
        m_writer.retry(); // a change the busy file refused is written now
    } catch (const std::exception &error) {
        qCWarning(lcTracking).noquote() << QStringLiteral("[Quillmark] interval write failed: ") + QString::fromUtf8(error.what());
    }
    try {
        m_database.write([this](Connection &db) { HeartbeatStore::beat(m_database.now(), db); });
    } catch (const std::exception &) {
        // A missed beat only makes crash recovery cut a little earlier; the next tick beats again.
    }
}

void TrackingEngine::setRunning(bool running)
{
    if (running == m_isRunning)
        return;
    m_isRunning = running;
    Q_EMIT isRunningChanged();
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
