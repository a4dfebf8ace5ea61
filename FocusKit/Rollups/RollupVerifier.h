#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

class Calendar;
class Connection;

/** Rebuilds every day rollup and reports how the stored rows differed from the rebuilt ones. */
namespace RollupVerifier {

struct Mismatch
{
    QString day;
    /** None for the all-goals row. */
    std::optional<QString> goalId;
    /** A counter's field name ("focusedSeconds", ...), "row" for a row that was missing, or
        "staleRow" for a stored row that the rebuild dropped. */
    QString field;
    qint64 stored = 0;
    qint64 rebuilt = 0;

    friend bool operator==(const Mismatch &, const Mismatch &) = default;
};

struct Report
{
    qint64 daysChecked = 0;
    std::vector<Mismatch> mismatches;

    [[nodiscard]] bool isClean() const { return mismatches.empty(); }

    friend bool operator==(const Report &, const Report &) = default;
};

/** Runs inside the caller's write and leaves the table rebuilt; throws the access layer's errors. */
Report verify(const Calendar &calendar, Connection &db);

} // namespace RollupVerifier
} // namespace focuskit
