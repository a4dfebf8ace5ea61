#include "App/Dashboard/DonutCardModel.h"

#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"

namespace quillmark {

const QList<QByteArray> DonutCardModel::sliceRoles{"bucket",       "label",     "color", "symbol",
                                                   "durationText", "shareText"};

DonutCardModel::DonutCardModel(QObject *parent)
    : QObject(parent)
{
}

void DonutCardModel::show(const focuskit::DashboardSnapshot &snapshot)
{
    Texts texts;
    texts.subtitle = DonutRules::subtitle(snapshot.range);
    texts.hasTime = snapshot.trackedSeconds > 0;
    texts.trackedText = formatCompactDuration(double(snapshot.trackedSeconds));
    QList<DashboardListModel::Row> rows;
    for (const auto &slice : DonutRules::sortedSlices(snapshot.slices)) {
        const QColor color = DonutRules::sliceColor(slice);
        rows.append({slice.bucket, shownName(slice.label), color, DonutRules::sliceSymbol(slice),
                     formatCompactDuration(double(slice.seconds)),
                     QString(QString::number(DonutRules::sharePercent(slice.seconds, snapshot.trackedSeconds)) + u'%')});
        texts.chartSlices.append(QVariantMap{{QStringLiteral("seconds"), double(slice.seconds)},
                                             {QStringLiteral("color"), color}});
    }
    m_slices.setRows(rows);
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    Q_EMIT changed();
}

} // namespace quillmark
