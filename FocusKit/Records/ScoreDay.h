#pragma once


#include <QString>

namespace focuskit {

/** The points earned on one day and the running performance score after it; one row of
    "score_day". Both numbers are stored exactly as computed. */
struct ScoreDay
{
    QString day;
    double points = 0;
    double score = 0;

    bool operator==(const ScoreDay &) const = default;
};

} // namespace focuskit
