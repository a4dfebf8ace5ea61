#include "FocusKit/Storage/Mappings/ScoreDayMapping.h"

namespace focuskit {

QStringList RecordMapping<ScoreDay>::columns()
{
    return {QStringLiteral("day"), QStringLiteral("points"), QStringLiteral("score")};
}

QStringList RecordMapping<ScoreDay>::primaryKey()
{
    return {QStringLiteral("day")};
}

QVariantList RecordMapping<ScoreDay>::encode(const ScoreDay &scoreDay)
{
    return {SqlValue::of(scoreDay.day), SqlValue::of(scoreDay.points), SqlValue::of(scoreDay.score)};
}

ScoreDay RecordMapping<ScoreDay>::decode(const Row &row)
{
    return ScoreDay{
        .day = row.text(QStringLiteral("day")),
        .points = row.real(QStringLiteral("points")),
        .score = row.real(QStringLiteral("score")),
    };
}

} // namespace focuskit
