#pragma once

#include "FocusKit/Storage/RecordMapping.h"

#include <QString>

namespace focuskit {

/// The points earned on one day and the running performance score after it; one row of
/// "score_day". Both numbers are stored exactly as computed.
struct ScoreDay
{
    QString day;
    double points = 0;
    double score = 0;

    bool operator==(const ScoreDay &) const = default;
};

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
