#include "FocusKit/Storage/Stores/MaintenanceStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"

namespace focuskit::MaintenanceStore {

std::optional<double> lastRun(Connection &db)
{
    const QVariant at = db.scalar(QStringLiteral("SELECT ran_at FROM maintenance WHERE id = 1"));
    if (at.isNull())
        return std::nullopt;
    return at.toDouble();
}

void recordRun(double at, Connection &db)
{
    db.execute(QStringLiteral("INSERT INTO maintenance (id, ran_at) VALUES (1, ?)\n"
                              "ON CONFLICT(id) DO UPDATE SET ran_at = excluded.ran_at"),
               {at});
}

} // namespace focuskit::MaintenanceStore
