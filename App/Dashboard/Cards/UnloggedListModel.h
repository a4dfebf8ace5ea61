#pragma once

#include "FocusKit/Analytics/SuggestedSessions.h"

#include <QAbstractListModel>
#include <QSet>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/**
 * The unlogged work card's rows, one per candidate in the snapshot's order. A row whose "Log it"
 * was pressed stays disabled until the next snapshot arrives, so a double press logs once.
 */
class UnloggedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the unlogged work list")
    /** What every row's icons take at least, so the texts line up (UnloggedWork::iconColumnWidth). */
    Q_PROPERTY(double iconColumnWidth READ iconColumnWidth NOTIFY iconColumnWidthChanged FINAL)

public:
    enum Role {
        CandidateIdRole = Qt::UserRole,
        TitleRole,
        TimesTextRole,
        /** UnloggedWork::logItName */
        LogItNameRole,
        /** The first three destinations: maps with "bundleId", "host" (empty when absent) and "label". */
        DestinationsRole,
        OverflowTextRole,
        ShowsDividerRole,
        PressedRole,
    };

    explicit UnloggedListModel(QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Takes a snapshot's candidates. Every call, an equal list included, enables pressed rows again. */
    void setCandidates(std::vector<focuskit::SuggestedSessions::Candidate> candidates);
    /** The zone the times are written in (a new one after the system's zone changed). */
    void setZone(const QTimeZone &zone);

    /** "Log it": asks once for the candidate with that id and disables its row; a pressed row or an
        unknown id does nothing. */
    Q_INVOKABLE void accept(const QString &candidateId);

    [[nodiscard]] double iconColumnWidth() const { return m_iconColumnWidth; }

Q_SIGNALS:
    void acceptRequested(const QString &candidateId);
    void iconColumnWidthChanged();

private:
    [[nodiscard]] int rowOf(const QString &candidateId) const;

    QTimeZone m_zone;
    std::vector<focuskit::SuggestedSessions::Candidate> m_candidates;
    std::vector<QString> m_ids;
    QSet<QString> m_pressed;
    double m_iconColumnWidth = 0;
};

} // namespace quillmark
