#pragma once

#include "FocusKit/Records/LogEntry.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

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
