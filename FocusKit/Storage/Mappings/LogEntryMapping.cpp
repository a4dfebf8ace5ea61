#include "FocusKit/Storage/Mappings/LogEntryMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<LogEntry>::columns()
{
    return {QStringLiteral("id"),     QStringLiteral("goal_id"), QStringLiteral("at"),
            QStringLiteral("amount"), QStringLiteral("unit"),    QStringLiteral("note")};
}

QStringList RecordMapping<LogEntry>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<LogEntry>::encode(const LogEntry &entry)
{
    return {SqlValue::of(entry.id),     SqlValue::of(entry.goalId),     SqlValue::of(entry.at),
            SqlValue::of(entry.amount), EnumColumn::encode(entry.unit), SqlValue::of(entry.note)};
}

LogEntry RecordMapping<LogEntry>::decode(const Row &row)
{
    return LogEntry{
        .id = row.text(QStringLiteral("id")),
        .goalId = row.text(QStringLiteral("goal_id")),
        .at = row.real(QStringLiteral("at")),
        .amount = row.integer(QStringLiteral("amount")),
        .unit = EnumColumn::decode<TargetUnit>(row, QStringLiteral("unit")),
        .note = row.optionalText(QStringLiteral("note")),
    };
}

} // namespace focuskit
