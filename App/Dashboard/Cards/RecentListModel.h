#pragma once

#include "App/Shared/Models/ListFold.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QAbstractListModel>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/** A recent session's title: its own, else its goal's name, else "Session". */
[[nodiscard]] QString recentTitle(const focuskit::DashboardSnapshot::Recent &recent);

/**
 * The recent sessions card's rows, every one; the card lists them through `shown`, the first 4 of 5
 * or more until the user asks for all, which lasts as long as the model (the card's place) whatever
 * the snapshots. Every row but the one of the full list's last session has a divider below it.
 */
class RecentListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the recent sessions list")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY recentsChanged FINAL)
    Q_PROPERTY(quillmark::ListFold *shown READ shown CONSTANT FINAL)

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
    /** The zone the start times are written in (a new one after the system's zone changed). */
    void setZone(const QTimeZone &zone);

    [[nodiscard]] bool isEmpty() const { return m_recents.empty(); }
    [[nodiscard]] ListFold *shown() { return &m_shown; }

    /** A row was clicked: asks for that session's report. */
    Q_INVOKABLE void open(const QString &sessionId) { Q_EMIT openRequested(sessionId); }

Q_SIGNALS:
    void recentsChanged();
    void openRequested(const QString &sessionId);

private:
    QTimeZone m_zone;
    std::vector<focuskit::DashboardSnapshot::Recent> m_recents;
    ListFold m_shown;
};

} // namespace quillmark
