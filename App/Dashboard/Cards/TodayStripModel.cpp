#include "App/Dashboard/Cards/TodayStripModel.h"

#include "App/Dashboard/Cards/TodayStrip.h"

#include <QVariantMap>

namespace quillmark {

TodayStripModel::TodayStripModel(QObject *parent)
    : QObject(parent)
{
}

void TodayStripModel::setToday(const focuskit::RangeQuery::Totals &totals, bool running)
{
    if (totals == m_totals && running == m_running)
        return;
    m_totals = totals;
    m_running = running;
    Q_EMIT contentChanged();
}

QString TodayStripModel::subtitle() const
{
    return TodayStrip::subtitle(m_running);
}

QVariantList TodayStripModel::tiles() const
{
    QVariantList tiles;
    for (const TodayStrip::Tile &tile : TodayStrip::tiles(m_totals))
        tiles.append(QVariantMap{{QStringLiteral("label"), tile.label},
                                 {QStringLiteral("value"), tile.value},
                                 {QStringLiteral("color"), tile.color},
                                 {QStringLiteral("detail"), tile.detail}});
    return tiles;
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
