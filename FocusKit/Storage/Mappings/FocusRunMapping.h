#pragma once

#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<FocusRun>
{
    static constexpr const char *table = "focus_run";
    static constexpr bool autoIncrement = true;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const FocusRun &run);
    static FocusRun decode(const Row &row);
};

} // namespace focuskit
