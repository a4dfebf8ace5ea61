#include "FocusKit/Storage/Sqlite/RowChangeLog.h"

#include <algorithm>
#include <limits>

namespace focuskit {

namespace {
// Appending keeps growing `lowest` while row ids only grow (new rows); past this length the older
// half is folded into one conservative entry.
constexpr std::size_t keptChanges = 512;
} // namespace

RowChangeLog::Table &RowChangeLog::table(std::string_view name)
{
    for (Table &table : m_tables)
        if (table.name == name)
            return table;
    return m_tables.emplace_back(Table{std::string(name), {}, std::nullopt, 0});
}

void RowChangeLog::noteRow(std::string_view name, qint64 rowId)
{
    Table &changes = table(name);
    const quint64 number = ++m_count;
    while (!changes.lowest.empty() && changes.lowest.back().rowId >= rowId)
        changes.lowest.pop_back();
    changes.lowest.push_back({number, rowId});
    if (changes.lowest.size() > keptChanges) {
        const auto kept = changes.lowest.begin() + std::ptrdiff_t(keptChanges / 2);
        const qint64 lowestDropped = changes.lowest.front().rowId;
        changes.forgottenRowId = std::min(changes.forgottenRowId.value_or(lowestDropped), lowestDropped);
        changes.forgottenThrough = std::prev(kept)->number;
        changes.lowest.erase(changes.lowest.begin(), kept);
    }
}

void RowChangeLog::noteRollback()
{
    m_lastRollback = ++m_count;
}

std::optional<qint64> RowChangeLog::lowestRowIdSince(std::string_view name, quint64 mark) const
{
    if (mark < m_lastRollback)
        return std::numeric_limits<qint64>::min();
    const auto found = std::find_if(m_tables.begin(), m_tables.end(), [&](const Table &table) { return table.name == name; });
    if (found == m_tables.end())
        return std::nullopt;
    const Table &changes = *found;
    if (mark < changes.forgottenThrough) {
        // every change kept came after the mark, and the first of them has the lowest row id
        const qint64 forgotten = *changes.forgottenRowId;
        return changes.lowest.empty() ? forgotten : std::min(forgotten, changes.lowest.front().rowId);
    }
    const auto after = std::upper_bound(changes.lowest.begin(), changes.lowest.end(), mark,
                                        [](quint64 value, const Change &change) { return value < change.number; });
    if (after == changes.lowest.end())
        return std::nullopt;
    return after->rowId;
}

} // namespace focuskit
