#include "FocusKit/Storage/Mappings/GoalMapping.h"

#include "FocusKit/Storage/Mappings/EnumColumn.h"

namespace focuskit {

QStringList RecordMapping<Goal>::columns()
{
    return {QStringLiteral("id"),           QStringLiteral("name"),         QStringLiteral("color_hex"),
            QStringLiteral("symbol"),       QStringLiteral("target_amount"), QStringLiteral("target_unit"),
            QStringLiteral("target_label"), QStringLiteral("target_period"), QStringLiteral("state"),
            QStringLiteral("sort_order"),   QStringLiteral("created_at"),    QStringLiteral("state_changed_at")};
}

QStringList RecordMapping<Goal>::primaryKey()
{
    return {QStringLiteral("id")};
}

QVariantList RecordMapping<Goal>::encode(const Goal &goal)
{
    return {SqlValue::of(goal.id),
            SqlValue::of(goal.name),
            SqlValue::of(goal.colorHex),
            SqlValue::of(goal.symbol),
            SqlValue::of(goal.targetAmount),
            EnumColumn::encode(goal.targetUnit),
            SqlValue::of(goal.targetLabel),
            EnumColumn::encode(goal.targetPeriod),
            EnumColumn::encode(goal.state),
            SqlValue::of(goal.sortOrder),
            SqlValue::of(goal.createdAt),
            SqlValue::of(goal.stateChangedAt)};
}

Goal RecordMapping<Goal>::decode(const Row &row)
{
    return Goal{
        .id = row.text(QStringLiteral("id")),
        .name = row.text(QStringLiteral("name")),
        .colorHex = row.text(QStringLiteral("color_hex")),
        .symbol = row.optionalText(QStringLiteral("symbol")),
        .targetAmount = row.optionalInteger(QStringLiteral("target_amount")),
        .targetUnit = EnumColumn::decode<TargetUnit>(row, QStringLiteral("target_unit")),
        .targetLabel = row.optionalText(QStringLiteral("target_label")),
        .targetPeriod = EnumColumn::decodeOptional<TargetPeriod>(row, QStringLiteral("target_period")),
        .state = EnumColumn::decode<GoalState>(row, QStringLiteral("state")),
        .sortOrder = row.integer(QStringLiteral("sort_order")),
        .createdAt = row.real(QStringLiteral("created_at")),
        .stateChangedAt = row.optionalReal(QStringLiteral("state_changed_at")),
    };
}

} // namespace focuskit
