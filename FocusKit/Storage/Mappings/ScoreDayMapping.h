#pragma once

#include "FocusKit/Records/ScoreDay.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit {

template<>
struct RecordMapping<ScoreDay>
{
    static constexpr const char *table = "score_day";
    static constexpr bool autoIncrement = false;
    static QStringList columns();
    static QStringList primaryKey();
    static QVariantList encode(const ScoreDay &scoreDay);
    static ScoreDay decode(const Row &row);
};

} // namespace focuskit
