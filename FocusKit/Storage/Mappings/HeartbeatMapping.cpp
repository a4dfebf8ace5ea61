#include "FocusKit/Storage/Mappings/HeartbeatMapping.h"

namespace focuskit {

QStringList RecordMapping<Heartbeat>::columns()
{
    return {QStringLiteral("id"), QStringLiteral("at")};
}

QStringList RecordMapping<Heartbeat>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<Heartbeat>::encode(const Heartbeat &heartbeat)
{
    return {SqlValue::of(heartbeat.id), SqlValue::of(heartbeat.at)};
}

Heartbeat RecordMapping<Heartbeat>::decode(const Row &row)
{
    return Heartbeat{
        .id = row.integer(QStringLiteral("id")),
        .at = row.real(QStringLiteral("at")),
    };
}

} // namespace focuskit
