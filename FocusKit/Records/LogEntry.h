#pragma once

#include "FocusKit/Records/TargetUnit.h"
#include "FocusKit/Storage/RecordMapping.h"

#include <QString>

#include <optional>

namespace focuskit {

/// An amount logged against a goal; one row of "log_entry" (deleted with its goal).
struct LogEntry
{
    QString id;
    QString goalId;
    double at = 0;
    qint64 amount = 0;
    TargetUnit unit = TargetUnit::count;
    std::optional<QString> note;

    bool operator==(const LogEntry &) const = default;
};

template<>
struct RecordMapping<LogEntry>
{
    static constexpr const char *table = "log_entry";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const LogEntry &entry);
    static LogEntry decode(const Row &row);
};

} // namespace focuskit
