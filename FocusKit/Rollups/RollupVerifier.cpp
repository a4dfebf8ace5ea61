#include "FocusKit/Rollups/RollupVerifier.h"

#include "FocusKit/Records/DayRollup.h"
#include "FocusKit/Rollups/RollupBuilder.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"

#include <QHash>

#include <array>
#include <utility>

namespace focuskit::RollupVerifier {

namespace {
QString identityOf(const DayRollup &row)
{
    return row.day + QLatin1Char('|') + row.goalId.value_or(QStringLiteral("*"));
}

std::array<std::pair<const char *, qint64>, 6> countersOf(const DayRollup &row)
{
    return {{{"focusedSeconds", row.focusedSeconds},
             {"loggedSeconds", row.loggedSeconds},
             {"driftSeconds", row.driftSeconds},
             {"sessionCount", row.sessionCount},
             {"interruptions", row.interruptions},
             {"longestFocusSeconds", row.longestFocusSeconds}}};
}
} // namespace

Report verify(const Calendar &calendar, Connection &db)
{
    const std::vector<DayRollup> stored = DayRollupStore::all(db);
    const std::vector<QString> days = RollupBuilder::rebuildAll(calendar, db);
    const std::vector<DayRollup> rebuilt = DayRollupStore::all(db);

    // Two stored rows with one identity (possible for all-goals rows): the first is compared.
    QHash<QString, const DayRollup *> storedByIdentity;
    for (const DayRollup &row : stored)
        storedByIdentity.insert(identityOf(row), storedByIdentity.value(identityOf(row), &row));
    QHash<QString, bool> rebuiltIdentities;
    for (const DayRollup &row : rebuilt)
        rebuiltIdentities.insert(identityOf(row), true);

    Report report;
    report.daysChecked = qint64(days.size());
    for (const DayRollup &row : rebuilt) {
        const DayRollup *old = storedByIdentity.value(identityOf(row));
        if (!old) {
            report.mismatches.push_back({row.day, row.goalId, QStringLiteral("row"), 0, 1});
            continue;
        }
        const auto before = countersOf(*old);
        const auto after = countersOf(row);
        for (size_t i = 0; i < after.size(); ++i) {
            if (before[i].second != after[i].second)
                report.mismatches.push_back(
                    {row.day, row.goalId, QString::fromLatin1(after[i].first), before[i].second, after[i].second});
        }
    }
    for (const DayRollup &row : stored) {
        if (!rebuiltIdentities.contains(identityOf(row)))
            report.mismatches.push_back({row.day, row.goalId, QStringLiteral("staleRow"), 1, 0});
    }
    return report;
}

} // namespace focuskit::RollupVerifier
