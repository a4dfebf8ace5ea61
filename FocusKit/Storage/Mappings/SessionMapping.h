#pragma once

#include "FocusKit/Records/Session.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<Session>
{
    static constexpr const char *table = "session";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const Session &session);
    static Session decode(const Row &row);
};

} // namespace focuskit
