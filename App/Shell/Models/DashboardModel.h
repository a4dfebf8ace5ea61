#pragma once

#include "App/Shell/Models/DailyShipModel.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"
#include "FocusKit/Rollups/Calendar.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>

namespace focuskit {
class AppDatabase;
class DashboardReader;
}

namespace quillmark {

/**
 * What a dashboard window shows: the chosen range, the snapshot of that range built in one read,
 * the last failure, and the cargo picture of the compact dashboard. `snapshot` notifies at every
 * load (snapshots are not compared); `range` and `lastError` only on a real change.
 *
 * A snapshot is built on a worker thread of the model's own, on a read-only connection of its own
 * (focuskit::DashboardReader): on a long history the first one of a range reads for longer than a
 * window may stay unanswered, and the UI thread's reads and writes must not wait for it. A load
 * asked for while one is built is built after it, and only the newest is shown. "Now" is the
 * database's clock, read when the load is asked for. Main thread only; nothing here throws.
 * Destroying the model waits for the snapshot being built.
 */
class DashboardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The coordinator creates dashboard models")
    Q_PROPERTY(QString range READ rangeText WRITE setRangeText NOTIFY rangeChanged FINAL)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged FINAL)
    Q_PROPERTY(quillmark::DailyShipModel *cargo READ cargoPointer CONSTANT FINAL)

public:
    using Range = focuskit::DashboardSnapshot::Range;
    /** The range a new model reads. */
    static constexpr Range firstRange = Range::month;

    /** Starts loading the month's snapshot. */
    explicit DashboardModel(focuskit::AppDatabase &database,
                            focuskit::Calendar calendar = focuskit::Calendar::current(), QObject *parent = nullptr);
    /** Shows `shown`, a snapshot another dashboard read, at its range, and reads nothing until
        asked: a window opened from that dashboard draws its cards in its first frame, not a
        loading screen, and reads its own after it. */
    DashboardModel(focuskit::AppDatabase &database, focuskit::Calendar calendar, focuskit::DashboardSnapshot shown,
                   QObject *parent = nullptr);
    ~DashboardModel() override;

    [[nodiscard]] DailyShipModel &cargo() { return m_cargo; }
    /** The database the snapshots are read from (the insights dashboard logs suggestions in it). */
    [[nodiscard]] focuskit::AppDatabase &database() { return m_database; }
    [[nodiscard]] const focuskit::Calendar &calendar() const { return m_calendar; }
    [[nodiscard]] Range range() const { return m_range; }
    /** The last snapshot loaded successfully. */
    [[nodiscard]] const std::optional<focuskit::DashboardSnapshot> &snapshot() const { return m_snapshot; }
    [[nodiscard]] const std::optional<QString> &lastError() const { return m_lastError; }
    /** Whether a snapshot asked for has not arrived yet. */
    [[nodiscard]] bool isLoading() const { return m_building; }
    /** Whether it shows another dashboard's snapshot and has not been asked to read its own. */
    [[nodiscard]] bool showsBorrowed() const { return m_borrowed; }

    /** Stores the range and reloads, also when it did not change. */
    void setRange(Range range);
    /** The insights dashboard shows failures of its own store calls here. */
    void setLastError(const std::optional<QString> &error);

    /** The range's text for the views' range control: "7D", "30D" or "90D"; other text is ignored. */
    [[nodiscard]] QString rangeText() const;
    void setRangeText(const QString &text);
    [[nodiscard]] QString lastErrorText() const { return m_lastError.value_or(QString()); }
    [[nodiscard]] DailyShipModel *cargoPointer() { return &m_cargo; }

    /** Loads the snapshot of the range on the worker; once it arrives it is shown (a failure keeps
        the previous one and sets lastError) and the cargo is reloaded with its running session. */
    Q_INVOKABLE void reload();
    /** The calendar of the next reads, the cargo's too (after a change of time zone); reload()
        reads again. */
    void setCalendar(const focuskit::Calendar &calendar);
    /** Reloads unless a read already ran in this pass of the event loop: a window that opens makes
        its model (which loads) and shows its view (which asks again) together, and that is one read. */
    void requestReload();
    /** Reloads when the snapshot's running session is not `runningId` or the snapshot is from an
        earlier day; never while there is no snapshot, lastError is set or a load is on its way. */
    void refreshIfStale(const std::optional<QString> &runningId, double now);
    /** Whether the snapshot is of `runningId` and of the day of `now`; false without one. */
    [[nodiscard]] bool isCurrent(const std::optional<QString> &runningId, double now) const;

Q_SIGNALS:
    void rangeChanged();
    void snapshotChanged();
    void lastErrorChanged();
    /** A load ended, shown or failed; none for a load that a newer one replaced. */
    void loaded();

private:
    DashboardModel(focuskit::AppDatabase &database, focuskit::Calendar calendar,
                   std::optional<focuskit::DashboardSnapshot> shown, QObject *parent);
    void build();
    void built(std::optional<focuskit::DashboardSnapshot> snapshot, std::exception_ptr failure);

    focuskit::AppDatabase &m_database;
    focuskit::Calendar m_calendar;
    DailyShipModel m_cargo;
    Range m_range = firstRange;
    std::optional<focuskit::DashboardSnapshot> m_snapshot;
    std::optional<QString> m_lastError;
    bool m_readThisPass = false;
    bool m_borrowed = false;
    bool m_building = false;
    bool m_buildAgain = false; // a load asked for while one was built
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread
    std::unique_ptr<focuskit::DashboardReader> m_reader; // used on m_thread only
};

} // namespace quillmark
