#include "FocusKit/Storage/Mappings/SessionTargetMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<SessionTarget>::columns()
{
    return {QStringLiteral("session_id"), QStringLiteral("kind"), QStringLiteral("bundle_id"), QStringLiteral("host"),
            QStringLiteral("path_prefix")};
}

QStringList RecordMapping<SessionTarget>::primaryKey()
{
    return {};
}

QVariantList RecordMapping<SessionTarget>::encode(const SessionTarget &target)
{
    return {SqlValue::of(target.sessionId), EnumColumn::encode(target.kind), SqlValue::of(target.bundleId),
            SqlValue::of(target.host), SqlValue::of(target.pathPrefix)};
}

SessionTarget RecordMapping<SessionTarget>::decode(const Row &row)
{
    return SessionTarget{
        .sessionId = row.text(QStringLiteral("session_id")),
        .kind = EnumColumn::decode<TargetKind>(row, QStringLiteral("kind")),
        .bundleId = row.optionalText(QStringLiteral("bundle_id")),
        .host = row.optionalText(QStringLiteral("host")),
        .pathPrefix = row.optionalText(QStringLiteral("path_prefix")),
    };
}

} // namespace focuskit
