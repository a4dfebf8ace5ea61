#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace quillmark {

/** The week wall's columns, one row per day in display order, and the week's summary. */
class WallDayListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the wall")
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY daysChanged FINAL)
    Q_PROPERTY(double cubeWidth READ cubeWidth CONSTANT FINAL)
    Q_PROPERTY(double cubeHeight READ cubeHeight CONSTANT FINAL)
    Q_PROPERTY(double cubeAreaHeight READ cubeAreaHeight CONSTANT FINAL)

public:
    enum Role {
        DayKeyRole = Qt::UserRole,
        IsTodayRole,
        HasSessionsRole,
        FocusedTextRole,
        LabelTextRole,
        /** The first 8 sessions, bottom first: maps with "sessionId", "helpText" and "lift" (how far
            the cube stands above the bottom one). */
        CubesRole,
    };

    explicit WallDayListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Takes the snapshot's week; equal days leave the model untouched. */
    void setDays(std::vector<focuskit::DashboardSnapshot::WallDay> days);
    [[nodiscard]] QString summaryText() const { return m_summary; }
    [[nodiscard]] static double cubeWidth();
    [[nodiscard]] static double cubeHeight();
    [[nodiscard]] static double cubeAreaHeight();

    /** A cube was clicked: asks for that session's report. */
    Q_INVOKABLE void open(const QString &sessionId) { Q_EMIT openRequested(sessionId); }

Q_SIGNALS:
    void daysChanged();
    void openRequested(const QString &sessionId);

private:
    std::vector<focuskit::DashboardSnapshot::WallDay> m_days;
    QString m_summary;
};

} // namespace quillmark
