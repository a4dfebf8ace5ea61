#include "FocusKit/Storage/Stores/ScoreDayStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/ScoreDayMapping.h"

namespace focuskit::ScoreDayStore {

void replaceAll(const std::vector<ScoreDay> &days, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM score_day"));
    Records::insertAll(std::span(days), db);
}

std::vector<ScoreDay> range(const QString &first, const QString &last, Connection &db)
{
    return Records::fetchAll<ScoreDay>(db, QStringLiteral("SELECT * FROM score_day WHERE day BETWEEN ? AND ? ORDER BY day"),
                                       {first, last});
}

std::optional<ScoreDay> latest(Connection &db)
{
    return Records::fetchOne<ScoreDay>(db, QStringLiteral("SELECT * FROM score_day ORDER BY day DESC LIMIT 1"));
}

std::optional<ScoreDay> scoreDay(const QString &day, Connection &db)
{
    return Records::fetchByKey<ScoreDay>(db, {day});
}

} // namespace focuskit::ScoreDayStore
