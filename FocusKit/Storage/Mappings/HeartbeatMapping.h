#pragma once

#include "FocusKit/Records/Heartbeat.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<Heartbeat>
{
    static constexpr const char *table = "heartbeat";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const Heartbeat &heartbeat);
    static Heartbeat decode(const Row &row);
};

} // namespace focuskit
