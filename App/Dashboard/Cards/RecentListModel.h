#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QAbstractListModel>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/** A recent session's title: its own, else its goal's name, else "Session". */
[[nodiscard]] QString recentTitle(const focuskit::DashboardSnapshot::Recent &recent);

/**
 * The recent sessions card's rows: the first 4 of 5 or more until `showingAll`, which lives as long
 * as the model (the card's place) whatever the snapshots. Every row but the one of the full list's
 * last session has a divider below it.
 */
class RecentListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the recent sessions list")
    Q_PROPERTY(bool showingAll READ showingAll WRITE setShowingAll NOTIFY showingAllChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY recentsChanged FINAL)
    /** "Show all 5 recent sessions" / "Show less"; empty without a link. */
    Q_PROPERTY(QString toggleText READ toggleText NOTIFY toggleTextChanged FINAL)

public:
    enum Role {
        SessionIdRole = Qt::UserRole,
        TitleRole,
        HasGoalRole,
        GoalColorRole,
        StartTextRole,
        LoggedAfterRole,
        FocusedTextRole,
        PercentTextRole,
        SegmentsRole,
        ShowsDividerRole,
    };

    explicit RecentListModel(QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Takes the snapshot's recents; equal lists leave the model untouched. */
    void setRecents(std::vector<focuskit::DashboardSnapshot::Recent> recents);

    [[nodiscard]] bool showingAll() const { return m_showingAll; }
    void setShowingAll(bool showingAll);
    [[nodiscard]] bool isEmpty() const { return m_recents.empty(); }
    [[nodiscard]] QString toggleText() const;

    /** A row was clicked: asks for that session's report. */
    Q_INVOKABLE void open(const QString &sessionId) { Q_EMIT openRequested(sessionId); }

Q_SIGNALS:
    void showingAllChanged();
    void recentsChanged();
    void toggleTextChanged();
    void openRequested(const QString &sessionId);

private:
    QTimeZone m_zone;
    std::vector<focuskit::DashboardSnapshot::Recent> m_recents;
    bool m_showingAll = false;
};

} // namespace quillmark
