#pragma once


#include <QString>

namespace focuskit {

/** Whole seconds of one day spent in one bucket; one row of "category_day_rollup". A bucket is
    "goal:" followed by a goal id (time that counted for that goal's work list) or a category name. */
struct CategoryDayRollup
{
    QString day;
    QString bucket;
    qint64 seconds = 0;

    /** "goal:" followed by the id exactly as given (no trimming or escaping; "" gives "goal:"). */
    [[nodiscard]] static QString goalBucket(const QString &goalId) { return QStringLiteral("goal:") + goalId; }

    bool operator==(const CategoryDayRollup &) const = default;
};

} // namespace focuskit
