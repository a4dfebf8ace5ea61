#pragma once

#include "App/Dashboard/DashboardListModel.h"
#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** What the today strip shows of a snapshot: today's totals and whether a session runs. */
class TodayStripModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates the today strip's model")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY contentChanged FINAL)
    /** Five rows with "label", "value", "tileColor" and "detail" (empty for none), changed in
        place: a tile's delegate outlives a new day's figures. */
    Q_PROPERTY(quillmark::DashboardListModel *tiles READ tiles CONSTANT FINAL)
    Q_PROPERTY(double barFraction READ barFraction NOTIFY contentChanged FINAL)
    Q_PROPERTY(QColor barTrackColor READ barTrackColor NOTIFY contentChanged FINAL)

public:
    explicit TodayStripModel(QObject *parent = nullptr);

    /** Notifies once, and only when something shown differs. */
    void setToday(const focuskit::RangeQuery::Totals &totals, bool running);

    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] DashboardListModel *tiles() { return &m_tiles; }
    [[nodiscard]] double barFraction() const;
    [[nodiscard]] QColor barTrackColor() const;

Q_SIGNALS:
    void contentChanged();

private:
    void showTiles();

    focuskit::RangeQuery::Totals m_totals;
    bool m_running = false;
    DashboardListModel m_tiles{{"label", "value", "tileColor", "detail"}};
};

} // namespace quillmark
