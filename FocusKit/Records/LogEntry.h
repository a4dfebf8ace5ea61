#pragma once

#include "FocusKit/Records/TargetUnit.h"

#include <QString>

#include <optional>

namespace focuskit {

/** An amount logged against a goal; one row of "log_entry" (deleted with its goal). */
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

} // namespace focuskit
