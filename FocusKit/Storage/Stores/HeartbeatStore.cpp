#include "FocusKit/Storage/Stores/HeartbeatStore.h"

#include "FocusKit/Records/Heartbeat.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/HeartbeatMapping.h"

namespace focuskit::HeartbeatStore {

std::optional<double> lastBeat(Connection &db)
{
    if (const std::optional<Heartbeat> heartbeat = Records::fetchByKey<Heartbeat>(db, {SqlValue::of(qint64(1))}))
        return heartbeat->at;
    return std::nullopt;
}

void beat(double at, Connection &db)
{
    StatementCache::Lease upsert = db.cached(QStringLiteral("INSERT INTO heartbeat (id, at) VALUES (1, ?)\n"
                                                            "ON CONFLICT(id) DO UPDATE SET at = excluded.at"));
    upsert->execute({at});
}

} // namespace focuskit::HeartbeatStore
