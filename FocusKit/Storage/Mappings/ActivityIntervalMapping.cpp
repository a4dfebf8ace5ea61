#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<ActivityInterval>::columns()
{
    return {QStringLiteral("id"),       QStringLiteral("started_at"), QStringLiteral("ended_at"),
            QStringLiteral("state"),    QStringLiteral("bundle_id"),  QStringLiteral("app_name"),
            QStringLiteral("host"),     QStringLiteral("path"),       QStringLiteral("is_browser")};
}

QStringList RecordMapping<ActivityInterval>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<ActivityInterval>::encode(const ActivityInterval &interval)
{
    return {SqlValue::of(interval.id),       SqlValue::of(interval.startedAt), SqlValue::of(interval.endedAt),
            EnumColumn::encode(interval.state), SqlValue::of(interval.bundleId), SqlValue::of(interval.appName),
            SqlValue::of(interval.host),     SqlValue::of(interval.path),      SqlValue::of(interval.isBrowser)};
}

ActivityInterval RecordMapping<ActivityInterval>::decode(const Row &row)
{
    return ActivityInterval{
        .id = row.optionalInteger(QStringLiteral("id")),
        .startedAt = row.real(QStringLiteral("started_at")),
        .endedAt = row.optionalReal(QStringLiteral("ended_at")),
        .state = EnumColumn::decode<ActivityState>(row, QStringLiteral("state")),
        .bundleId = row.optionalText(QStringLiteral("bundle_id")),
        .appName = row.optionalText(QStringLiteral("app_name")),
        .host = row.optionalText(QStringLiteral("host")),
        .path = row.optionalText(QStringLiteral("path")),
        .isBrowser = row.boolean(QStringLiteral("is_browser")),
    };
}

} // namespace focuskit
