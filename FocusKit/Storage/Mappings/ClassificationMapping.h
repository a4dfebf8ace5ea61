#pragma once

#include "FocusKit/Records/Classification.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<Classification>
{
    static constexpr const char *table = "classification";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const Classification &rule);
    static Classification decode(const Row &row);
};

} // namespace focuskit
