#pragma once

#include "FocusKit/Records/SessionTarget.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<SessionTarget>
{
    static constexpr const char *table = "session_target";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey(); // empty: the table has none
    static QVariantList encode(const SessionTarget &target);
    static SessionTarget decode(const Row &row);
};

} // namespace focuskit
