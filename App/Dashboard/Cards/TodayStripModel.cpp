#include "App/Dashboard/Cards/TodayStripModel.h"

#include "App/Dashboard/Cards/TodayStrip.h"


namespace quillmark {

TodayStripModel::TodayStripModel(QObject *parent)
    : QObject(parent)
{
    showTiles();
}

void TodayStripModel::setToday(const focuskit::RangeQuery::Totals &totals, bool running)
{
    if (totals == m_totals && running == m_running)
        return;
    m_totals = totals;
    m_running = running;
    showTiles();
    Q_EMIT contentChanged();
}

QString TodayStripModel::subtitle() const
{
    return TodayStrip::subtitle(m_running);
}

void TodayStripModel::showTiles()
{
    QList<DashboardListModel::Row> rows;
    for (const TodayStrip::Tile &tile : TodayStrip::tiles(m_totals))
        rows.append({tile.label, tile.value, tile.color, tile.detail});
    m_tiles.setRows(rows);
}

double TodayStripModel::barFraction() const
{
    return TodayStrip::barFraction(m_totals);
}

QColor TodayStripModel::barTrackColor() const
{
    return TodayStrip::barTrackColor(m_totals);
}

} // namespace quillmark
