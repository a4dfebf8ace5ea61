#pragma once

#include "App/Dashboard/Cards/InsightsActivityListModel.h"
#include "App/Dashboard/Cards/RecentListModel.h"
#include "App/Dashboard/Cards/ScoreCardModel.h"
#include "App/Dashboard/Cards/TodayStripModel.h"
#include "App/Dashboard/Cards/UnloggedListModel.h"
#include "App/Dashboard/Cards/WallDayListModel.h"
#include "App/Dashboard/BehaviourCardModel.h"
#include "App/Dashboard/CompactTodayModel.h"
#include "App/Dashboard/DashboardListModel.h"
#include "App/Dashboard/DonutCardModel.h"
#include "App/Shared/Models/ListFold.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"
#include "FocusKit/Records/Session.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QWindow;

namespace quillmark {

class DashboardModel;

/**
 * What one dashboard window's page reads: turns each snapshot of its DashboardModel into texts,
 * figures and one list model per list, and carries the page's callbacks. Lists whose rows did not
 * change are left untouched. Callbacks that concern a record take its id; the presenter finds the
 * record in the snapshot it shows (an id no longer there does nothing) and hands it on.
 * Reloads: on the page's first show (insights dashboard only) and whenever any window of the
 * application becomes the focus window while this one is visible. Main thread; nothing throws.
 */
class DashboardPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window factory creates the presenters")
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged FINAL)
    Q_PROPERTY(bool showsError READ showsError NOTIFY lastErrorChanged FINAL)
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY rangeChanged FINAL)
    Q_PROPERTY(quillmark::DailyShipModel *cargo READ cargo CONSTANT FINAL)
    Q_PROPERTY(quillmark::ListFold *shownGoals READ shownGoals CONSTANT FINAL)
    Q_PROPERTY(quillmark::DashboardListModel *compactGoals READ compactGoals CONSTANT FINAL)
    Q_PROPERTY(QString goalCountText READ goalCountText NOTIFY shownChanged FINAL)
    Q_PROPERTY(quillmark::DashboardListModel *ranges READ ranges CONSTANT FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool showsRunning READ showsRunning NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString sessionButtonText READ sessionButtonText NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString sessionButtonSymbol READ sessionButtonSymbol NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool hasSuggestions READ hasSuggestions NOTIFY shownChanged FINAL)
    // the cards' own models: each keeps its view state (search, expanded lists) across snapshots
    Q_PROPERTY(quillmark::TodayStripModel *todayStrip READ todayStrip CONSTANT FINAL)
    Q_PROPERTY(quillmark::ScoreCardModel *score READ score CONSTANT FINAL)
    Q_PROPERTY(quillmark::WallDayListModel *wall READ wall CONSTANT FINAL)
    Q_PROPERTY(quillmark::RecentListModel *recents READ recents CONSTANT FINAL)
    Q_PROPERTY(quillmark::UnloggedListModel *unlogged READ unlogged CONSTANT FINAL)
    Q_PROPERTY(quillmark::InsightsActivityListModel *activities READ activities CONSTANT FINAL)
    Q_PROPERTY(quillmark::InsightsActivityListModel *compactActivities READ compactActivities CONSTANT FINAL)
    Q_PROPERTY(quillmark::BehaviourCardModel *behaviour READ behaviour CONSTANT FINAL)
    Q_PROPERTY(quillmark::DonutCardModel *donut READ donut CONSTANT FINAL)
    Q_PROPERTY(quillmark::CompactTodayModel *today READ today CONSTANT FINAL)
    Q_PROPERTY(quillmark::DashboardListModel *compactRecents READ compactRecents CONSTANT FINAL)

public:
    using Action = std::function<void()>;
    using SessionAction = std::function<void(const focuskit::Session &)>;

    /** The host's callbacks; an empty one does nothing. */
    struct Actions {
        Action onStartSession;
        Action onOpenCompact;
        Action onOpenGoals;
        Action onOpenDetailed;
        SessionAction onOpenSession;
    };

    /** The goal rows' roles, in order. */
    static const QList<QByteArray> goalRoles;
    /** The range choices' roles: "7D", "Last 7 days", whether it is the model's range. */
    static const QList<QByteArray> rangeRoles;
    /** The compact dashboard's recent-session rows' roles. */
    static const QList<QByteArray> recentRoles;

    DashboardPresenter(DashboardModel &model, Actions actions, QObject *parent = nullptr);

    /** Watches `window` for its first show (when `reloadWhenShown`) and for activations. */
    void watchWindow(QWindow *window, bool reloadWhenShown);

    [[nodiscard]] DashboardModel &model() { return m_model; }
    [[nodiscard]] bool hasSnapshot() const { return m_shown.hasSnapshot; }
    [[nodiscard]] QString lastError() const;
    [[nodiscard]] bool showsError() const { return !lastError().isEmpty(); }
    [[nodiscard]] bool showsLoading() const { return !hasSnapshot() && !showsError(); }
    [[nodiscard]] QString range() const;
    void setRange(const QString &range);
    [[nodiscard]] DailyShipModel *cargo() const;
    [[nodiscard]] DashboardListModel *goals() { return &m_goals; }
    /** The goals card's rows: the first 4 of 5 or more until the user asks for all. */
    [[nodiscard]] ListFold *shownGoals() { return &m_shownGoals; }
    [[nodiscard]] DashboardListModel *compactGoals() { return &m_compactGoals; }
    [[nodiscard]] TodayStripModel *todayStrip() { return &m_todayStrip; }
    [[nodiscard]] ScoreCardModel *score() { return &m_score; }
    [[nodiscard]] WallDayListModel *wall() { return &m_wall; }
    [[nodiscard]] RecentListModel *recents() { return &m_recents; }
    [[nodiscard]] UnloggedListModel *unlogged() { return &m_unlogged; }
    [[nodiscard]] InsightsActivityListModel *activities() { return &m_activities; }
    [[nodiscard]] InsightsActivityListModel *compactActivities() { return &m_compactActivities; }
    /** "3 active": every goal of the snapshot. */
    [[nodiscard]] const QString &goalCountText() const { return m_shown.goalCountText; }
    [[nodiscard]] DashboardListModel *ranges() { return &m_ranges; }
    [[nodiscard]] const QString &subtitle() const { return m_shown.subtitle; }
    [[nodiscard]] bool showsRunning() const { return m_shown.showsRunning; }
    [[nodiscard]] const QString &sessionButtonText() const { return m_shown.sessionButtonText; }
    [[nodiscard]] const QString &sessionButtonSymbol() const { return m_shown.sessionButtonSymbol; }
    [[nodiscard]] bool hasSuggestions() const { return m_shown.hasSuggestions; }
    [[nodiscard]] BehaviourCardModel *behaviour() { return &m_behaviour; }
    [[nodiscard]] DonutCardModel *donut() { return &m_donut; }
    [[nodiscard]] CompactTodayModel *today() { return &m_today; }
    /** The two latest finished sessions, each but the last with a rule under it. */
    [[nodiscard]] DashboardListModel *compactRecents() { return &m_compactRecents; }

    /** One goal's row: the values of goalRoles. */
    [[nodiscard]] static DashboardListModel::Row goalRow(const focuskit::DashboardSnapshot::GoalProgress &progress);

    /** Shows `snapshot` (the model's, whenever it loads one): texts, figures and lists. */
    void present(const std::optional<focuskit::DashboardSnapshot> &snapshot);

    Q_INVOKABLE void reload();
    Q_INVOKABLE void startSession() const;
    Q_INVOKABLE void openCompact() const;
    Q_INVOKABLE void openGoals() const;
    Q_INVOKABLE void openDetailed() const;
    /** Opens the report of a session of the shown snapshot or of the cargo's day. */
    Q_INVOKABLE void openSession(const QString &sessionId) const;
    /** Logs the shown suggestion with that id as a session and reloads; a failure goes to lastError
        and the snapshot stays. A suggestion logged here is not logged again before the reloaded
        snapshot arrives (a double press). */
    Q_INVOKABLE void accept(const QString &candidateId);

Q_SIGNALS:
    /** The texts and figures of a new snapshot differ from the ones shown. */
    void shownChanged();
    void lastErrorChanged();
    void rangeChanged();
    /** Loading, error and cards: which of them the page shows. */
    void stateChanged();

private:
    /** The single texts and figures, recomputed together from each snapshot. */
    struct Shown {
        bool hasSnapshot = false;
        QString goalCountText;
        QString subtitle;
        bool showsRunning = false;
        QString sessionButtonText;
        QString sessionButtonSymbol;
        bool hasSuggestions = false;

        bool operator==(const Shown &) const = default;
    };

    void showRange();

    DashboardModel &m_model;
    Actions m_actions;
    QPointer<QWindow> m_window;
    DashboardListModel m_goals{goalRoles};
    ListFold m_shownGoals;
    DashboardListModel m_compactGoals{goalRoles};
    TodayStripModel m_todayStrip;
    ScoreCardModel m_score;
    WallDayListModel m_wall;
    RecentListModel m_recents;
    UnloggedListModel m_unlogged;
    InsightsActivityListModel m_activities{false};
    InsightsActivityListModel m_compactActivities{true};
    DashboardListModel m_ranges{rangeRoles};
    DashboardListModel m_compactRecents{recentRoles};
    BehaviourCardModel m_behaviour;
    DonutCardModel m_donut;
    CompactTodayModel m_today;
    Shown m_shown;
    QStringList m_acceptedSinceShown; // suggestions logged that the shown snapshot still offers
};

} // namespace quillmark
